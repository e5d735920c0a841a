// Writes the tracing templates (assets/data/tracing.json) from the stroke
// descriptions in tools/tracing/strokes.txt.
//
//   template_maker STROKES OUTPUT
//
// Each stroke is drawn roughly in the description, in coordinates across the
// letter's ink; this program renders the letter picture exactly as the game
// does, moves every part of the stroke onto the centre line of the ink (the
// ridge of the distance to the paper) and lays the points along it evenly.
// Built by tools/tracing/make-templates.sh; not part of the game's build.
#include <algorithm>
#include <cmath>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/render/Assets.h"
#include "writing/TracingTemplates.h"

namespace {

constexpr float kPi = 3.14159265f;
// Point radius and the distance between neighbouring points, in pixels of
// the reference letter picture.
constexpr float kRadius = 21;
constexpr float kSpacing = 2.2f * kRadius;

using Point = Vector2;
float Length(Point a) {
    return a.Length();
}

// The letter's ink as a mask, with each ink pixel's distance to the paper.
class Ink {
  public:
    explicit Ink(const Texture& picture) : width(picture.Width()), height(picture.Height()) {
        distance.assign(static_cast<size_t>(width) * height, 0);
        const float far = 1e9f;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (picture.PixelAt(x, y).a >= 0.5f) {
                    At(x, y) = far;
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        // Two chamfer passes (1 and the diagonal's length) give the distance
        // to the nearest paper pixel within a few per cent.
        const float d = std::sqrt(2.0f);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                Relax(x, y, {{-1, 0, 1}, {0, -1, 1}, {-1, -1, d}, {1, -1, d}});
        for (int y = height - 1; y >= 0; --y)
            for (int x = width - 1; x >= 0; --x)
                Relax(x, y, {{1, 0, 1}, {0, 1, 1}, {1, 1, d}, {-1, 1, d}});
    }

    // Distance to the paper at a point (0 outside the ink), bilinear.
    float DistanceAt(Point p) const {
        const int x = static_cast<int>(std::floor(p.x)), y = static_cast<int>(std::floor(p.y));
        const float fx = p.x - x, fy = p.y - y;
        return Get(x, y) * (1 - fx) * (1 - fy) + Get(x + 1, y) * fx * (1 - fy) +
               Get(x, y + 1) * (1 - fx) * fy + Get(x + 1, y + 1) * fx * fy;
    }
    // A description coordinate (0..1 across the ink) in picture pixels.
    Point FromInk(float u, float v) const {
        return {left + u * (right - left), top + v * (bottom - top)};
    }
    float InkWidth() const { return static_cast<float>(right - left); }
    float InkHeight() const { return static_cast<float>(bottom - top); }

  private:
    struct Step {
        int dx, dy;
        float cost;
    };
    float& At(int x, int y) { return distance[static_cast<size_t>(y) * width + x]; }
    float Get(int x, int y) const {
        if (x < 0 || y < 0 || x >= width || y >= height) return 0;
        return distance[static_cast<size_t>(y) * width + x];
    }
    void Relax(int x, int y, std::initializer_list<Step> steps) {
        float& here = At(x, y);
        if (here == 0) return;
        for (const Step& s : steps)
            here = std::min(here, Get(x + s.dx, y + s.dy) + s.cost);
    }

    int width, height;
    int left = 1 << 30, right = -1, top = 1 << 30, bottom = -1;
    std::vector<float> distance;
};

// One piece of a stroke as dense points (about a pixel apart), in picture pixels.
std::vector<Point> Piece(const std::string& kind, const std::vector<float>& n, const Ink& ink,
                         const std::string& where) {
    std::vector<Point> out;
    auto fail = [&](const std::string& why) {
        throw std::runtime_error(where + ": " + kind + " " + why);
    };
    if (kind == "line") {
        if (n.size() < 4 || n.size() % 2) fail("needs pairs of coordinates, at least two points");
        for (size_t i = 0; i + 3 < n.size(); i += 2) {
            const Point a = ink.FromInk(n[i], n[i + 1]), b = ink.FromInk(n[i + 2], n[i + 3]);
            const int steps = std::max(1, static_cast<int>(Length(b - a)));
            for (int s = (i == 0 ? 0 : 1); s <= steps; ++s)
                out.push_back(a + (b - a) * (float(s) / steps));
        }
    } else if (kind == "arc") {
        if (n.size() != 6) fail("needs cx cy rx ry from to");
        const float rx = n[2] * ink.InkWidth(), ry = n[3] * ink.InkHeight();
        const Point c = ink.FromInk(n[0], n[1]);
        const float from = n[4] * kPi / 180, to = n[5] * kPi / 180;
        const int steps = std::max(1, static_cast<int>(std::abs(to - from) * std::max(rx, ry)));
        for (int s = 0; s <= steps; ++s) {
            const float a = from + (to - from) * s / steps;
            out.push_back({c.x + rx * std::cos(a), c.y - ry * std::sin(a)});
        }
    } else if (kind == "dot") {
        if (n.size() != 2) fail("needs x y");
        out.push_back(ink.FromInk(n[0], n[1]));
    } else {
        fail("is not line, arc or dot");
    }
    return out;
}

// Moves each point across the stroke (the direction from its neighbours
// `span` places away) to where the ink is thickest: the centre line. A lone
// point looks all around itself instead.
std::vector<Point> OntoCentreLine(const std::vector<Point>& dense, const Ink& ink, size_t span) {
    const float reach = 0.12f * std::max(ink.InkWidth(), ink.InkHeight());
    std::vector<Point> out;
    for (size_t i = 0; i < dense.size(); ++i) {
        std::vector<Point> directions;
        if (dense.size() == 1) {
            for (int a = 0; a < 16; ++a)
                directions.push_back({std::cos(a * kPi / 8), std::sin(a * kPi / 8)});
        } else {
            const Point along =
                dense[std::min(i + span, dense.size() - 1)] - dense[i >= span ? i - span : 0];
            const float l = std::max(Length(along), 1e-3f);
            directions = {{-along.y / l, along.x / l}, {along.y / l, -along.x / l}};
        }
        Point best = dense[i];
        float bestScore = ink.DistanceAt(best);
        for (const Point& d : directions)
            for (float t = 0.5f; t <= reach; t += 0.5f) {
                const Point p = dense[i] + d * t;
                // Nearer ridges win a tie, so that a stroke keeps to its own part of the letter.
                const float score = ink.DistanceAt(p) - 0.04f * t;
                if (score > bestScore) {
                    bestScore = score;
                    best = p;
                }
            }
        out.push_back(best);
    }
    return out;
}

std::vector<Point> Smoothed(const std::vector<Point>& in, int half) {
    std::vector<Point> out;
    for (size_t i = 0; i < in.size(); ++i) {
        const size_t lo = i >= size_t(half) ? i - half : 0, hi = std::min(in.size() - 1, i + half);
        Point sum;
        for (size_t j = lo; j <= hi; ++j)
            sum = sum + in[j];
        out.push_back(sum * (1.0f / (hi - lo + 1)));
    }
    return out;
}

// Points every kSpacing along a path (both ends kept; a closed path does not
// repeat its first point at its end).
std::vector<Point> Evenly(const std::vector<Point>& path) {
    if (path.size() == 1) return path;
    std::vector<float> at{0};
    for (size_t i = 1; i < path.size(); ++i)
        at.push_back(at.back() + Length(path[i] - path[i - 1]));
    const float total = at.back();
    const bool closed = Length(path.back() - path.front()) < 0.75f * kSpacing;
    const int gaps = std::max(1, static_cast<int>(std::lround(total / kSpacing)));
    const int count = closed ? gaps : gaps + 1;
    std::vector<Point> out;
    size_t seg = 1;
    for (int k = 0; k < count; ++k) {
        const float want = total * k / gaps;
        while (seg + 1 < path.size() && at[seg] < want)
            ++seg;
        const float span = std::max(at[seg] - at[seg - 1], 1e-6f);
        const float f = std::clamp((want - at[seg - 1]) / span, 0.0f, 1.0f);
        out.push_back(path[seg - 1] + (path[seg] - path[seg - 1]) * f);
    }
    return out;
}

std::vector<std::string> Split(const std::string& text, char by) {
    std::vector<std::string> parts;
    std::stringstream in(text);
    for (std::string part; std::getline(in, part, by);)
        parts.push_back(part);
    return parts;
}

// Splits a path where it turns sharply (a corner of a line, or where a line
// meets a curve at an angle), so that each corner gets a point of its own
// and the points on either side keep their distance. Runs shorter than most
// of a spacing stay joined to the one before.
std::vector<std::vector<Point>> AtCorners(const std::vector<Point>& dense) {
    const size_t w = 4;
    const float sharp = std::cos(40 * kPi / 180);
    std::vector<float> turn(dense.size(), 1);
    for (size_t i = w; i + w < dense.size(); ++i) {
        const Point a = dense[i] - dense[i - w], b = dense[i + w] - dense[i];
        const float la = Length(a), lb = Length(b);
        if (la > 0 && lb > 0) turn[i] = (a.x * b.x + a.y * b.y) / (la * lb);
    }
    std::vector<std::vector<Point>> runs{{}};
    float runLength = 0;
    for (size_t i = 0; i < dense.size(); ++i) {
        if (!runs.back().empty()) runLength += Length(dense[i] - runs.back().back());
        runs.back().push_back(dense[i]);
        bool corner = turn[i] < sharp;
        for (size_t j = i >= w ? i - w : 0; corner && j <= std::min(i + w, dense.size() - 1); ++j)
            corner = turn[i] <= turn[j];
        if (corner && runLength > 0.6f * kSpacing) {
            runs.push_back({dense[i]});
            runLength = 0;
        }
    }
    if (runs.size() > 1 && runLength < 0.6f * kSpacing) {
        runs[runs.size() - 2].insert(runs[runs.size() - 2].end(), runs.back().begin() + 1,
                                     runs.back().end());
        runs.pop_back();
    }
    return runs;
}

std::vector<Point> Stroke(const std::string& text, const Ink& ink, const std::string& where) {
    std::vector<Point> dense;
    for (const std::string& pieceText : Split(text, '+')) {
        std::stringstream in(pieceText);
        std::string kind;
        in >> kind;
        std::vector<float> numbers;
        for (float v; in >> v;)
            numbers.push_back(v);
        if (!in.eof())
            throw std::runtime_error(where + ": a number in '" + pieceText + "' cannot be read");
        const std::vector<Point> piece = Piece(kind, numbers, ink, where);
        dense.insert(dense.end(), piece.begin(), piece.end());
    }
    if (dense.size() == 1) return OntoCentreLine(dense, ink, 3);
    std::vector<Point> points;
    for (const std::vector<Point>& run : AtCorners(dense)) {
        // Smoothing and spacing may cut across a notch of the ink; a last
        // small move puts every point back on the centre line.
        const std::vector<Point> even =
            OntoCentreLine(Evenly(Smoothed(OntoCentreLine(run, ink, 3), 6)), ink, 1);
        // A run starts on the corner where the one before ended.
        points.insert(points.end(), even.begin() + (points.empty() ? 0 : 1), even.end());
    }
    return points;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: template_maker STROKES OUTPUT\n";
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        std::cerr << "cannot read " << argv[1] << "\n";
        return 1;
    }
    std::ostringstream json;
    json << std::fixed << std::setprecision(1);
    json << "{\n  \"pixelSize\": " << TracingTemplates::kPixelSize << ",\n  \"radius\": " << kRadius
         << ",\n  \"letters\": {\n";
    int lineNumber = 0, written = 0;
    try {
        for (std::string line; std::getline(in, line);) {
            ++lineNumber;
            if (line.empty() || line[0] == '#') continue;
            const std::string letter = line.substr(0, 1);
            const std::string where = std::string(argv[1]) + ":" + std::to_string(lineNumber);
            const auto picture = Assets::LetterPicture(letter, TracingTemplates::kPixelSize);
            const Ink ink(*picture);
            json << (written++ ? ",\n" : "") << "    \"" << letter << "\": {\"picture\": ["
                 << picture->Width() << ", " << picture->Height() << "], \"strokes\": [";
            const std::vector<std::string> strokes = Split(line.substr(1), '|');
            for (size_t s = 0; s < strokes.size(); ++s) {
                json << (s ? "," : "") << "\n      [";
                const std::vector<Point> points = Stroke(strokes[s], ink, where);
                for (size_t p = 0; p < points.size(); ++p)
                    json << (p ? ", " : "") << "[" << points[p].x << ", " << points[p].y << "]";
                json << "]";
            }
            json << "]}";
        }
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    json << "\n  }\n}\n";
    std::ofstream(argv[2]) << json.str();
    std::cout << "wrote " << written << " letters to " << argv[2] << "\n";
    return written == 52 ? 0 : 1;
}
