#pragma once
#include <string>

struct SDL_Surface;

// SVG pictures as the game paints them. A large picture is painted in
// horizontal bands side by side on the PaintQueue: each band is the same
// drawing seen through its own slice of the view box, so together they make
// the picture painted whole, a full-screen background in a fraction of the
// time.
namespace SvgPicture {

// The pixel size an SVG declares on its root element (width="W" height="H",
// plain numbers or px), without painting it; false when it declares none.
bool DeclaredSize(const std::string& file, int& width, int& height);

// The SVG painted at exactly width x height pixels (its declared size scaled
// to fit, cut or padded with clear pixels at its right and bottom); null
// when it cannot be read.
SDL_Surface* Paint(const std::string& file, int width, int height);

// How many bands a picture of that size is painted in.
int BandCount(int width, int height);

// The painted picture on a surface of exactly w x h, cut or padded with
// clear pixels at its right and bottom. SDL_image rounds a scaled SVG's size
// up from a float product, so some sizes come out a pixel larger (or, with
// uneven scales, smaller) than asked.
SDL_Surface* ToSize(SDL_Surface* painted, int w, int h);

} // namespace SvgPicture
