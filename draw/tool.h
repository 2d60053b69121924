#pragma once

namespace kv {

// A drawing tool while it follows the cursor: what the main loop's keys do to it.  The cursor
// is hidden around every call, so a tool draws on the picture alone.
class Tool {
public:
    virtual ~Tool() = default;

    // The cursor moved (its previous place is the session cursor's previous position).
    virtual void moved() {}
    // Space or the left button.
    virtual void fix() {}
    // "/": the pen up or down, or a tool's continuous mode on or off.
    virtual void togglePen() {}
    // "+" and "-".
    virtual void plus() {}
    virtual void minus() {}
    // An Alt+letter colour key changed the drawing colour.
    virtual void colourChanged() {}
    // Esc or the right button, before the menu comes back.
    virtual void end() {}
};

}  // namespace kv
