#pragma once

namespace kv::frontend {

struct Size {
    int width = 0;
    int height = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const Rect&, const Rect&) = default;
};

// Where the screen goes in a window.  The picture is 4:3, as the monitor showed every mode,
// so 640x200 and 320x200 pixels are tall and 640x350 ones slightly tall.  Its width is the
// largest whole multiple of the screen width that fits (each pixel the same number of columns),
// centred with black bars; a window smaller than one multiple gets the largest 4:3 picture
// that fits.
//
// Rows cannot be a whole multiple as well, so the screen is first enlarged by whole factors
// to `prescaled` (pixel-exact copies) and then smoothly scaled to the picture: only the seams
// between rows are blended, and by less than one window pixel.
struct PictureLayout {
    Rect picture;
    Size prescaled;
    friend bool operator==(const PictureLayout&, const PictureLayout&) = default;
};

PictureLayout layoutPicture(Size window, Size screen);

// The window a run starts with: a whole multiple of the screen width, at 4:3.
struct StartingWindow {
    Size size;
    int scale = 1;         // the multiple
    bool reduced = false;  // the multiple asked for would not have fitted
    friend bool operator==(const StartingWindow&, const StartingWindow&) = default;
};

// The largest multiple whose window, with room for the window manager's title bar and frame,
// fits `usable` (the desktop without its panels), at least one; an `asked` multiple (0: none)
// that fits is taken as it is.  An empty `usable` (the desktop could not be measured) fits any.
StartingWindow startingWindow(Size screen, int asked, Size usable);

// The screen pixel under a window point; points on the bars give the nearest edge pixel.
Point screenPixelAt(Point window, const Rect& picture, Size screen);
// A window point on a screen pixel (its first), so that screenPixelAt finds the pixel again
// wherever the picture has at least one window pixel for each screen pixel.
Point windowPointOf(Point pixel, const Rect& picture, Size screen);

}  // namespace kv::frontend
