#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "piebl/block_layout.h"
#include "piebl/chart_session.h"

namespace kv {

// One block chart being drawn: the layout, the running block colour and the lines that go
// on from where the last one ended.
struct BlockDrawing {
    ChartSession& session;
    BlockLayout layout;
    std::vector<std::string> periodLabels;
    int colour = 0;          // C
    int toggle = 0;          // t: the left faces' scan lines alternate between C - 8 and C
    double floorFront = 0;   // F
    double wallRight = 0;    // R
    double cornerRight = 0;  // XR
    std::size_t longestValueLabel = 0;

    pc::Graphics& graphics() { return session.machine.graphics; }
    int drawingColour() const;
    void line(double x1, double y1, double x2, double y2, int colour);
    // A line from the end of the last one.
    void lineTo(double x, double y, int colour);
    // Shows `text` at the start of row 1, where its pixels are copied from.
    void showOnRowOne(std::string_view text);
    // The colour of a pixel of the top-left text cells, 0 off the screen.
    int cellPixel(int x, int y) const;
};

// The room: floor, walls, grid, the value-axis labels and title (350-line or 200-line set).
void drawTallRoom(BlockDrawing& chart);
void drawShortRoom(BlockDrawing& chart);

// The rows of blocks with their values, titles, legend and the period labels.
void drawTallRows(BlockDrawing& chart);
void drawShortRows(BlockDrawing& chart);

}  // namespace kv
