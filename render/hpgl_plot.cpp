/*
 * Turns HP-GL text into strokes, solid areas and labels in plotter units. HpglDecoder reads a
 * two-letter mnemonic, collects its numbers and lets command() change the state (scaling, pen,
 * direction, fill) or draw from the current position, so the result depends on the order of the
 * commands. Coordinates are converted from user units before they are stored, so a later SC or IP
 * leaves earlier drawing alone. Pen moves and arcs go through lineTo(), rectangles and wedges
 * through shape(), and finish() measures it all and hands it over. Only an unterminated label
 * stops the decoding.
 */
#include "render/hpgl_plot.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>
#include <optional>

#include "render/byte_reader.h"

namespace kv::render {

namespace {

// Where a plotter puts P1 and P2 for a sheet of A4 until IP moves them.
constexpr PlotPoint kDefaultP1{603, 521};
constexpr PlotPoint kDefaultP2{10603, 7721};
constexpr char kEtx = 3;
constexpr double kDegrees = std::numbers::pi / 180;
// Bounds on what one command may ask for, so a damaged number cannot make a plot endless.
constexpr double kLargestCoordinate = 1e7;
// A full circle at the finest chord, 0.5 degrees, takes exactly 720 steps; a longer sweep is
// spread over the same number, so its steps grow.
constexpr int kMostArcSteps = 720;
constexpr int kMostHatchLines = 4000;

// The user-unit range that SC lays over P1-P2: the minima fall on P1, the maxima on P2. A maximum
// below its minimum mirrors that axis; equal ones are refused in command(), because the
// conversions divide by the range.
struct Scaling {
    double xMin, xMax, yMin, yMax;
};

// Types 3 and 4 are hatched, 4 with a second set of lines at right angles; shape() treats other
// numbers as solid.
struct FillType {
    int type = 1;
    double spacing = 0;  // user units; 0: one per cent of the P1-P2 diagonal
    double angle = 0;
};

// A polygon cut by parallel lines `spacing` apart at `angle` degrees: the parts inside.
std::vector<PlotStroke> hatch(int pen, const std::vector<PlotPoint>& outline, double spacing,
                              double angle) {
    std::vector<PlotStroke> lines;
    // Fewer than three points enclose nothing. The negated test also turns away a NaN spacing,
    // which `spacing <= 0` would let through.
    if (outline.size() < 3 || !(spacing > 0)) return lines;
    const double c = std::cos(angle * kDegrees), s = std::sin(angle * kDegrees);
    // Turn the polygon so the lines run along x.
    std::vector<PlotPoint> turned;
    for (const PlotPoint& p : outline) turned.push_back({p.x * c + p.y * s, -p.x * s + p.y * c});
    auto [low, high] = std::minmax_element(turned.begin(), turned.end(),
                                           [](auto& a, auto& b) { return a.y < b.y; });
    // Lines lie on whole multiples of the spacing, not on the polygon's own edge, so neighbouring
    // shapes with the same angle and spacing line up: for a lowest y of 95 and a spacing of 40,
    // ceil(2.375) = 3 gives 120.
    const double first = std::ceil(low->y / spacing) * spacing;
    const double last = high->y;
    // Too fine a spacing is widened until the top line is number 4000, so the whole area is still
    // covered, only more coarsely.
    if ((last - first) / spacing > kMostHatchLines) spacing = (last - first) / kMostHatchLines;
    for (int k = 0; k <= kMostHatchLines; ++k) {
        const double y = first + k * spacing;
        if (y > last) break;
        std::vector<double> crossings;
        for (std::size_t i = 0; i < turned.size(); ++i) {
            const PlotPoint a = turned[i], b = turned[(i + 1) % turned.size()];
            // Treating an end that lies on the line as below it keeps the number of crossings even
            // at corners. It also leaves out level edges, for which b.y - a.y would be a division
            // by zero.
            if ((a.y <= y) != (b.y <= y))
                crossings.push_back(a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y));
        }
        std::sort(crossings.begin(), crossings.end());
        // Sorted crossings alternate between entering and leaving, so each pair spans an inside
        // part and a notch between two pairs stays empty; `back` undoes the turn.
        for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
            auto back = [&](double x) { return PlotPoint{x * c - y * s, x * s + y * c}; };
            lines.push_back({pen, {back(crossings[i]), back(crossings[i + 1])}});
        }
    }
    return lines;
}

// Good for a single run(), since finish() moves the results out. position_ is held in plotter
// units throughout; user units appear only in command arguments and in the arc geometry.
class HpglDecoder {
public:
    explicit HpglDecoder(std::string_view text) : in_(text) {}

    Decoded<Plot> run() {
        initialise();
        while (!in_.atEnd()) {
            const std::uint8_t byte = *in_.next();
            if (byte == 27) {
                deviceControl();
            } else if (std::isalpha(byte)) {
                // The second byte is only peeked at, so after a lone letter the main loop reads it
                // afresh: in `A;` the A is listed and the `;` stepped over.
                const auto second = in_.peek();
                if (!second || !std::isalpha(*second)) {
                    unknown_.add(std::string(1, static_cast<char>(std::toupper(byte))));
                    continue;
                }
                in_.next();
                std::string mnemonic{static_cast<char>(std::toupper(byte)),
                                     static_cast<char>(std::toupper(*second))};
                if (auto damage = command(mnemonic)) return *damage;
            }
            // Separators, line ends and stray characters between commands are stepped over.
        }
        return finish();
    }

private:
    // ESC . and one letter; those that carry numbers end them with ':'.
    void deviceControl() {
        // The ESC is already consumed; without a '.' the next byte stays for the main loop, as it
        // may begin a command.
        if (in_.peek() != '.') return;
        in_.next();
        const auto letter = in_.next();
        if (!letter) return;
        if (std::string_view("@HIMNST").find(static_cast<char>(*letter)) !=
            std::string_view::npos) {
            while (auto byte = in_.next()) {
                if (*byte == ':') break;
            }
        }
    }

    // The numbers after a mnemonic, up to the next letter or ';'.
    std::vector<double> numbers() {
        std::vector<double> values;
        while (auto byte = in_.peek()) {
            if (*byte == ' ' || *byte == ',' || *byte == '\r' || *byte == '\n' || *byte == '\t') {
                in_.next();
                continue;
            }
            if (!(std::isdigit(*byte) || *byte == '-' || *byte == '+' || *byte == '.')) break;
            std::string text;
            // A sign is taken only as the first character, so `10-20` gives 10 and -20 without a
            // separator. A lone sign is consumed but adds no value.
            while (auto part = in_.peek()) {
                if (!(std::isdigit(*part) || *part == '.' ||
                      ((*part == '-' || *part == '+') && text.empty())))
                    break;
                text += static_cast<char>(*part);
                in_.next();
            }
            char* end = nullptr;
            const double value = std::strtod(text.c_str(), &end);
            if (end != text.c_str() && std::isfinite(value)) {
                // The clamp also keeps the later conversions to int in range, such as the step
                // count of an arc.
                values.push_back(std::clamp(value, -kLargestCoordinate, kLargestCoordinate));
            }
        }
        if (in_.peek() == ';') in_.next();
        return values;
    }

    std::optional<Damage> command(const std::string& m) {
        // LB and DT are handled before numbers() because their operands are raw bytes: numbers()
        // would swallow digits, spaces or a ';' that belong to the text or name the terminator.
        if (m == "LB") return label();
        if (m == "DT") {
            const auto t = in_.next();
            if (t) terminator_ = static_cast<char>(*t);
            if (in_.peek() == ';') in_.next();
            return std::nullopt;
        }
        const std::vector<double> v = numbers();
        auto arg = [&](std::size_t i, double otherwise) { return i < v.size() ? v[i] : otherwise; };
        if (m == "IN") {
            initialise();
        } else if (m == "DF") {
            defaults();
        } else if (m == "IP") {
            // A corner that is not given in full goes back to its default, so a bare IP restores
            // both.
            p1_ = v.size() >= 2 ? PlotPoint{v[0], v[1]} : kDefaultP1;
            p2_ = v.size() >= 4 ? PlotPoint{v[2], v[3]} : kDefaultP2;
        } else if (m == "SC") {
            if (v.size() >= 4 && v[1] != v[0] && v[3] != v[2]) {
                scaling_ = Scaling{v[0], v[1], v[2], v[3]};
                // Only the first SC sets the size of the picture, and not even IN clears it.
                // `SC0,640,0,480` on the default corners makes 640 / 10000 = 0.064 pixels a
                // plotter unit.
                if (!pixelsPerUnit_) pixelsPerUnit_ = std::abs((v[1] - v[0]) / (p2_.x - p1_.x));
            } else {
                scaling_.reset();
            }
        } else if (m == "SP") {
            // SP without a number selects pen 0, which draws nothing although the position still
            // follows the moves.
            pen_ = static_cast<int>(arg(0, 0));
        } else if (m == "PU" || m == "PD") {
            // The pen state changes before the moves, so the pairs after PD are drawn and those
            // after PU are not.
            penDown_ = m == "PD";
            moves(v);
        } else if (m == "PA" || m == "PR") {
            relative_ = m == "PR";
            moves(v);
        } else if (m == "CI") {
            circle(arg(0, 0), arg(1, 5));
        } else if (m == "AA" || m == "AR") {
            if (v.size() >= 3) arc(m == "AR", v[0], v[1], v[2], arg(3, 5));
        } else if (m == "EA" || m == "ER" || m == "RA" || m == "RR") {
            // A second letter R means relative, a first letter R filled: ER is a relative outline,
            // RA an absolute filled rectangle.
            if (v.size() >= 2) rectangle(m[1] == 'R', m[0] == 'R', v[0], v[1]);
        } else if (m == "WG" || m == "EW") {
            if (v.size() >= 3) wedge(m == "WG", v[0], v[1], v[2], arg(3, 5));
        } else if (m == "FT") {
            fill_ = FillType{static_cast<int>(arg(0, 1)), arg(1, 0), arg(2, 0)};
        } else if (m == "SI") {
            if (v.size() >= 2) {
                // A centimetre is 400 plotter units, so `SI0.2,0.3` makes characters 80 wide and
                // 120 high. They take effect only because relativeSize_ is cleared, as
                // characterSize() prefers it.
                charWidth_ = v[0] * 400;
                charHeight_ = v[1] * 400;
                relativeSize_.reset();
            } else {
                relativeSize_ = PlotPoint{0.75, 1.5};
            }
        } else if (m == "SR") {
            relativeSize_ = PlotPoint{arg(0, 0.75), arg(1, 1.5)};
        } else if (m == "DI" || m == "DR") {
            // The two numbers are a run and a rise: `DI0,1` gives 90 degrees. A zero vector has no
            // direction and falls back to 0.
            direction_ =
                v.size() >= 2 && (v[0] != 0 || v[1] != 0) ? std::atan2(v[1], v[0]) / kDegrees : 0;
        } else if (m == "CP") {
            const auto [w, h] = characterSize();
            moveBy(arg(0, 0) * 1.5 * w, -arg(1, 1) * 2 * h);
        } else if (!isSetting(m)) {
            unknown_.add(m);
        }
        return std::nullopt;
    }

    // The numbers of these commands have been read by the time this is asked; being known only
    // keeps them off the unknown list.
    static bool isSetting(const std::string& m) {
        for (std::string_view known : {"IM", "PS", "RO", "VS", "LT", "PT", "SL", "CS", "CA", "SS",
                                       "SA", "DC", "DP", "OA", "OC", "OE", "OI", "OP", "OS"}) {
            if (m == known) return true;
        }
        return false;
    }

    // run() calls this before the first command, because relativeSize_ starts empty and the
    // absolute character size is 0. The selected pen and pixelsPerUnit_ keep their values through
    // IN.
    void initialise() {
        p1_ = kDefaultP1;
        p2_ = kDefaultP2;
        defaults();
        position_ = {0, 0};
        penDown_ = false;
    }

    // What DF resets; P1, P2, the position and the raised or lowered pen stay as they are.
    void defaults() {
        scaling_.reset();
        relative_ = false;
        terminator_ = kEtx;
        relativeSize_ = PlotPoint{0.75, 1.5};
        direction_ = 0;
        fill_ = {};
    }

    // User units to plotter units; `delta` leaves out the origin.
    PlotPoint toPlotter(PlotPoint user, bool delta = false) const {
        if (!scaling_) return user;
        const double sx = (p2_.x - p1_.x) / (scaling_->xMax - scaling_->xMin);
        const double sy = (p2_.y - p1_.y) / (scaling_->yMax - scaling_->yMin);
        if (delta) return {user.x * sx, user.y * sy};
        // With `SC0,100,0,100` on the default corners sx is 100 and sy 72: the point (50, 50)
        // lands on (603 + 5000, 521 + 3600) = (5603, 4121), while as a delta it is (5000, 3600).
        return {p1_.x + (user.x - scaling_->xMin) * sx, p1_.y + (user.y - scaling_->yMin) * sy};
    }
    // The inverse of toPlotter() for points. Circles, arcs and wedges need it because their radius
    // is in user units while the pen position is not.
    PlotPoint toUser(PlotPoint plotter) const {
        if (!scaling_) return plotter;
        const double sx = (p2_.x - p1_.x) / (scaling_->xMax - scaling_->xMin);
        const double sy = (p2_.y - p1_.y) / (scaling_->yMax - scaling_->yMin);
        return {scaling_->xMin + (plotter.x - p1_.x) / sx,
                scaling_->yMin + (plotter.y - p1_.y) / sy};
    }
    // A length along x in user units, in plotter units.
    double userLength(double length) const { return std::abs(toPlotter({length, 0}, true).x); }

    void moves(const std::vector<double>& v) {
        // An odd number left at the end is dropped. In relative mode each pair counts from the
        // point the pair before it reached, since lineTo() updates position_.
        for (std::size_t i = 0; i + 1 < v.size(); i += 2) {
            const PlotPoint to = relative_ ? add(position_, toPlotter({v[i], v[i + 1]}, true))
                                           : toPlotter({v[i], v[i + 1]});
            lineTo(to, penDown_);
        }
    }

    static PlotPoint add(PlotPoint a, PlotPoint b) { return {a.x + b.x, a.y + b.y}; }

    // Moves without drawing, in the label direction: dx along the text, dy at right angles to it.
    void moveBy(double dx, double dy) {
        const double c = std::cos(direction_ * kDegrees), s = std::sin(direction_ * kDegrees);
        position_ = add(position_, {dx * c - dy * s, dx * s + dy * c});
    }

    void lineTo(PlotPoint to, bool drawing) {
        if (drawing && pen_ > 0) {
            // The last stroke is continued while the same pen stands at its end, so a run of PD
            // moves becomes one polyline. Comparing doubles exactly works because position_ was
            // copied from the very point that was stored.
            if (strokes_.empty() || !lastStrokeEndsHere()) {
                strokes_.push_back({pen_, {position_}});
            }
            strokes_.back().points.push_back(to);
        }
        position_ = to;
    }
    bool lastStrokeEndsHere() const {
        const PlotStroke& last = strokes_.back();
        return last.pen == pen_ && last.points.back().x == position_.x &&
               last.points.back().y == position_.y;
    }

    // The points of an arc around `centre` (user units) from `start` degrees through `sweep`,
    // `chord` degrees a step, in plotter units.
    std::vector<PlotPoint> arcPoints(PlotPoint centre, double radius, double start, double sweep,
                                     double chord) const {
        // A sweep of 360 at the default chord of 5 makes 72 steps and so 73 points, the last one
        // closing the circle. A negative sweep runs the other way round.
        chord = std::clamp(std::abs(chord), 0.5, 180.0);
        const int steps =
            std::clamp(static_cast<int>(std::ceil(std::abs(sweep) / chord)), 1, kMostArcSteps);
        std::vector<PlotPoint> points;
        for (int i = 0; i <= steps; ++i) {
            const double a = (start + sweep * i / steps) * kDegrees;
            // Scaling comes after the trigonometry, so unequal x and y scales turn a circle into
            // an ellipse.
            points.push_back(
                toPlotter({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)}));
        }
        return points;
    }

    // Drawn whether the pen is up or down. It is stored as a stroke of its own, since lineTo()
    // would add a line from the centre to the rim.
    void circle(double radius, double chord) {
        const PlotPoint centre = position_;
        const std::vector<PlotPoint> points = arcPoints(toUser(centre), radius, 0, 360, chord);
        if (pen_ > 0) strokes_.push_back({pen_, points});
        position_ = centre;
    }

    void arc(bool relative, double x, double y, double sweep, double chord) {
        const PlotPoint here = toUser(position_);
        const PlotPoint centre = relative ? PlotPoint{here.x + x, here.y + y} : PlotPoint{x, y};
        // The command gives neither radius nor start angle; both follow from where the pen stands
        // as seen from the centre.
        const double radius = std::hypot(here.x - centre.x, here.y - centre.y);
        const double start = std::atan2(here.y - centre.y, here.x - centre.x) / kDegrees;
        const std::vector<PlotPoint> points = arcPoints(centre, radius, start, sweep, chord);
        // The first point is where the pen already is.
        for (std::size_t i = 1; i < points.size(); ++i) lineTo(points[i], penDown_);
    }

    void rectangle(bool relative, bool filled, double x, double y) {
        const PlotPoint corner =
            relative ? add(position_, toPlotter({x, y}, true)) : toPlotter({x, y});
        const std::vector<PlotPoint> outline{
            position_, {corner.x, position_.y}, corner, {position_.x, corner.y}, position_};
        shape(outline, filled);
    }

    void wedge(bool filled, double radius, double start, double sweep, double chord) {
        const PlotPoint centre = toUser(position_);
        // The pen stands at the tip of the wedge; putting that point before and after the arc adds
        // the two straight sides.
        std::vector<PlotPoint> outline = arcPoints(centre, radius, start, sweep, chord);
        outline.insert(outline.begin(), position_);
        outline.push_back(position_);
        shape(outline, filled);
    }

    // An outline drawn, or filled with the fill type; the pen ends where it began.
    void shape(std::vector<PlotPoint> outline, bool filled) {
        if (pen_ <= 0) return;
        if (!filled) {
            strokes_.push_back({pen_, std::move(outline)});
            return;
        }
        if (fill_.type == 3 || fill_.type == 4) {
            // On the default corners the diagonal is about 12322 units, so lines with no spacing
            // of their own lie about 123 apart. A given spacing is converted by the x scale alone.
            const double diagonal = std::hypot(p2_.x - p1_.x, p2_.y - p1_.y);
            const double spacing = fill_.spacing > 0 ? userLength(fill_.spacing) : diagonal / 100;
            for (double angle : {fill_.angle, fill_.angle + 90}) {
                for (auto& line : hatch(pen_, outline, spacing, angle))
                    strokes_.push_back(std::move(line));
                if (fill_.type == 3) break;
            }
        } else {
            fills_.push_back({pen_, std::move(outline)});
        }
    }

    PlotPoint characterSize() const {
        // Worked out at each use, so a later IP also resizes relative characters. The defaults of
        // 0.75 and 1.5 per cent make 75 by 108 units on the default corners.
        if (!relativeSize_) return {charWidth_, charHeight_};
        return {relativeSize_->x / 100 * (p2_.x - p1_.x), relativeSize_->y / 100 * (p2_.y - p1_.y)};
    }

    std::optional<Damage> label() {
        // Both letters of the mnemonic are consumed, so the L is two bytes back.
        const std::size_t start = in_.offset() - 2;
        std::string line;
        const PlotPoint size = characterSize();
        const double w = size.x, h = size.y;
        const PlotPoint lineStart = position_;
        // Text is stored in runs that begin at position_, so a run must be flushed before any
        // other move. Each byte advances 1.5 widths: four characters 75 wide move the pen 450
        // units, even with pen 0, when no label is stored.
        auto flush = [&] {
            if (!line.empty() && pen_ > 0)
                labels_.push_back({pen_, position_, line, w, h, direction_});
            moveBy(1.5 * w * static_cast<double>(line.size()), 0);
            line.clear();
        };
        while (true) {
            const auto byte = in_.next();
            if (!byte) {
                return Damage{"the label at byte " + std::to_string(start) +
                              " has no terminator before the end of the file"};
            }
            const char c = static_cast<char>(*byte);
            // Tested before the line ends, so DT may name even a carriage return or line feed as
            // the terminator.
            if (c == terminator_) break;
            if (c == '\r') {
                flush();
                position_ = {lineStart.x, position_.y};
            } else if (c == '\n') {
                flush();
                moveBy(0, -2 * h);
            } else if (static_cast<std::uint8_t>(c) >= 32) {
                line += c;
            }
        }
        flush();
        return std::nullopt;
    }

    Plot finish() {
        Plot plot;
        // IP may give the corners in either order, hence min and max. Below, a label enlarges the
        // paper only by its starting point, not by the length of its text.
        plot.low = {std::min(p1_.x, p2_.x), std::min(p1_.y, p2_.y)};
        plot.high = {std::max(p1_.x, p2_.x), std::max(p1_.y, p2_.y)};
        auto grow = [&](PlotPoint p) {
            plot.low = {std::min(plot.low.x, p.x), std::min(plot.low.y, p.y)};
            plot.high = {std::max(plot.high.x, p.x), std::max(plot.high.y, p.y)};
        };
        for (const auto& s : strokes_)
            for (const auto& p : s.points) grow(p);
        for (const auto& f : fills_)
            for (const auto& p : f.outline) grow(p);
        for (const auto& l : labels_) grow(l.at);
        plot.pixelsPerUnit = pixelsPerUnit_ ? *pixelsPerUnit_ : 0.1;
        // The vectors are emptied from here on, so the measuring above has to come first.
        plot.strokes = std::move(strokes_);
        plot.fills = std::move(fills_);
        plot.labels = std::move(labels_);
        plot.unknown = std::move(unknown_);
        return plot;
    }

    ByteReader in_;
    UnknownCommands unknown_;
    std::vector<PlotStroke> strokes_;
    std::vector<PlotFill> fills_;
    std::vector<PlotLabel> labels_;
    PlotPoint p1_ = kDefaultP1, p2_ = kDefaultP2;
    std::optional<Scaling> scaling_;
    // Empty until the first usable SC; finish() then falls back to 0.1.
    std::optional<double> pixelsPerUnit_;
    PlotPoint position_;
    bool penDown_ = false;
    bool relative_ = false;
    int pen_ = 0;
    char terminator_ = kEtx;
    std::optional<PlotPoint> relativeSize_;  // per cent of P2 - P1; else the absolute size
    double charWidth_ = 0, charHeight_ = 0;
    double direction_ = 0;
    FillType fill_;
};

}  // namespace

Decoded<Plot> decodeHpgl(std::string_view text) { return HpglDecoder(text).run(); }

}  // namespace kv::render
