#pragma once

#include <string>

#include "engine/scene/callback.h"

// What the core needs of the layers that stand on it. A panel's component implements its interface, and
// the core finds it with `Object::as`.

namespace sb {

class DialoguePanel {
public:
    virtual void showTalk(int id, Callback<> over) = 0;
    /// Ends the dialogue at once, callback included.
    virtual void close() = 0;

protected:
    ~DialoguePanel() = default;
};

class ChoicePanel {
public:
    virtual void showTalk(int id, Callback<int> chosen, int optionCount) = 0;

protected:
    ~ChoicePanel() = default;
};

class TipBubble {
public:
    virtual void showTalk(int id) = 0;

protected:
    ~TipBubble() = default;
};

class TimedTipBubble {
public:
    virtual void showTalk(int id, float seconds, Callback<> over) = 0;

protected:
    ~TimedTipBubble() = default;
};

class MessageBox {
public:
    virtual void showMessage(const std::string& title, const std::string& text, Callback<> confirmed) = 0;

protected:
    ~MessageBox() = default;
};

class CollectiblePopUp {
public:
    virtual void show(const std::string& collectible) = 0;

protected:
    ~CollectiblePopUp() = default;
};

/// The description of the selected item, under its viewer.
class ItemCaption {
public:
    virtual void show() = 0;

protected:
    ~ItemCaption() = default;
};

/// A panel that decides for itself whether it may be destroyed once another has covered it.
class CoveredPanelPolicy {
public:
    virtual bool keptWhenCovered() const = 0;

protected:
    ~CoveredPanelPolicy() = default;
};

/// The lists of our other games.
class Promotion {
public:
    /// Set by the layer that implements it. Gives the manager, and creates it on first use.
    static inline Promotion& (*provider)() = nullptr;

    virtual void inGameShowAD() = 0;

protected:
    ~Promotion() = default;
};

}  // namespace sb
