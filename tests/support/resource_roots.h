#pragma once

namespace sb {

/// The folder of the game's baked resources.
extern const char* const gameResourceRoot;
/// The folder baked from tests/fixtures/assets, to lay over the game's.
extern const char* const testResourceRoot;

}  // namespace sb
