#pragma once

// Stands in for the phone's side of the app, which talks to the game by calling objects by name.

namespace sb {

class Component;

namespace platformBridge {

/// Grows with every release: version 1.2.3 is 10203.
int versionCode();

/// A moment later, calls "onReqGetVersion" on the object "WX_ZFB_PayManager" with the code as text.
void getVersion(Component& asker);

}  // namespace platformBridge
}  // namespace sb
