#pragma once

#include <array>

namespace kv::pc {

// The mouse driver and the functions of it the suite calls.  Front ends report motion and
// button changes in screen pixels; the driver clamps to its ranges.
class Mouse {
public:
    struct Status {       // function 3
        int buttons = 0;  // bit 0 left, bit 1 right
        int x = 0;
        int y = 0;
    };
    struct Presses {    // function 5
        int count = 0;  // presses since the last call for that button
        int x = 0;      // position at the last press
        int y = 0;
    };

    // Function 0: resets the driver; returns the number of buttons, or 0 when no mouse is
    // installed (then every other call returns zeroes).
    int reset();
    Status status() const;
    void setPosition(int x, int y);                     // function 4
    Presses presses(int button);                        // function 5; button 0 left, 1 right
    void setHorizontalRange(int low, int high);         // function 7
    void setVerticalRange(int low, int high);           // function 8
    void setMickeyRatio(int horizontal, int vertical);  // function 15
    // Mickeys per eight pixels of pointer travel, as function 15 last set them.
    int horizontalMickeys() const { return mickeyX_; }
    int verticalMickeys() const { return mickeyY_; }

    // Front-end side.
    void setInstalled(bool installed) { installed_ = installed; }
    bool installed() const { return installed_; }
    void moveTo(int x, int y);
    void pressButton(int button);
    void releaseButton(int button);

private:
    void place(int x, int y);  // moves the pointer, clamped to the ranges

    // What the driver starts with: the 640 x 200 screen, 8 and 16 mickeys per 8 pixels.
    static constexpr int kDefaultMaxX = 639;
    static constexpr int kDefaultMaxY = 199;
    static constexpr int kDefaultMickeyX = 8;
    static constexpr int kDefaultMickeyY = 16;

    bool installed_ = true;
    int x_ = 0, y_ = 0;
    int buttons_ = 0;
    int minX_ = 0, maxX_ = kDefaultMaxX, minY_ = 0, maxY_ = kDefaultMaxY;
    int mickeyX_ = kDefaultMickeyX, mickeyY_ = kDefaultMickeyY;
    std::array<Presses, 2> presses_{};
};

}  // namespace kv::pc
