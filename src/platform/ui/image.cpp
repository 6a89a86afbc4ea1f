/*
 * Paints a rectangle by one of four routes: nine slices, a radial sector, rounded corners or a
 * plain box. A sliced picture is taken first and ignores fit and corner radius. The other routes
 * share one Patch, which the fit has already cut to the visible part, and one Begin. Positions
 * stay in the object's units, and the patch works out which part of the picture belongs to each.
 */
#include "platform/ui/image.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/painter.h"

namespace kelvor {
namespace {

// A rectangle on the object and the part of the picture that it shows.
struct Patch {
  Rect box;
  Rect uv;

  Vec2 UvAt(Vec2 p) const {
    return uv.At({(p.x - box.min.x) / box.Width(), (p.y - box.min.y) / box.Height()});
  }
  Painter::Corner CornerAt(Vec2 p, Color color) const { return {p, UvAt(p), color}; }

  void PaintWithin(Painter& painter, const Rect& window, Color color) const {
    const Rect part = box.Intersection(window);
    // Empty parts must stop here: a border of half the width leaves the middle column without any,
    // and UvAt would divide by it.
    if (part.Width() <= 0 || part.Height() <= 0) return;
    painter.Box(part, part == box ? uv : Rect{UvAt(part.min), UvAt(part.max)}, color);
  }
};

// The part of the rectangle that a linear fill shows.
Rect FilledPart(const Rect& box, FillMethod method, float amount) {
  if (amount >= 1) return box;
  switch (method) {
    case FillMethod::RightToLeft:
      // An amount of 0.25 on a box from 0 to 200 shows 150 to 200.
      return {box.At({1 - amount, 0}), box.max};
    case FillMethod::BottomToTop:
      return {box.min, box.At({1, amount})};
    case FillMethod::TopToBottom:
      return {box.At({0, 1 - amount}), box.max};
    // Radial methods also come here when a sliced image is partly filled, and then fill from left
    // to right.
    default:
      return {box.min, box.At({amount, 1})};
  }
}

void PaintSliced(Painter& painter, const Image& image) {
  const Rect& box = painter.Area();
  // A slice of 20 at scale 2 wants 40 units, but a box 60 high allows 30, so that opposite borders
  // meet and do not overlap.
  const float border = std::min({image.slice * image.sliceScale, box.Width() / 2, box.Height() / 2});
  const Vec2 inset{image.slice / image.sprite->Size().x, image.slice / image.sprite->Size().y};
  const float xs[] = {box.min.x, box.min.x + border, box.max.x - border, box.max.x};
  const float ys[] = {box.min.y, box.min.y + border, box.max.y - border, box.max.y};
  const float us[] = {0, inset.x, 1 - inset.x, 1};
  // Runs from 1 down to 0 because the rows go upward while v runs downward.
  const float vs[] = {1, 1 - inset.y, inset.y, 0};
  // The fill cuts the finished slices, so the borders keep their width while the amount changes.
  const Rect window = FilledPart(box, image.fillMethod, image.fillAmount);

  // The scale comes from the border after its limit: 30 units for 20 pixels is 1.5.
  painter.Begin(image.sprite, border / image.slice);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const Patch patch{{{xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}},
                        {{us[column], vs[row]}, {us[column + 1], vs[row + 1]}}};
      patch.PaintWithin(painter, window, image.color);
    }
  }
}

// The rim holds the start, each box corner passed and the end. A half fill sweeps 180 degrees and
// gives 0, 45, 135 and 180; a sweep beyond 315 gives six points, which is all that `rim` can hold.
void PaintSector(Painter& painter, const Patch& patch, const Image& image) {
  const float sweep = 360 * image.fillAmount;
  const float side = image.fillMethod == FillMethod::Clockwise ? -1 : 1;
  const auto onEdge = [&](float degrees) {
    const Vec2 ray = Direction(90 + side * degrees);
    // Dividing by the longer part moves the ray's end onto the edge of a square, which is then
    // stretched to the box. So 45 degrees meets the box's corner whatever its proportions.
    const Vec2 reach = ray / std::max(std::abs(ray.x), std::abs(ray.y));
    return patch.CornerAt(patch.box.Centre() + reach * patch.box.Size() * 0.5f, image.color);
  };
  std::array<Painter::Corner, 6> rim;
  std::size_t count = 0;
  rim[count++] = onEdge(0);
  // A sweep that ends exactly on a corner must not add it here, as the end is added below.
  for (float corner = 45; corner < sweep; corner += 90) rim[count++] = onEdge(corner);
  rim[count++] = onEdge(sweep);
  painter.Fan(patch.CornerAt(patch.box.Centre(), image.color), {rim.data(), count});
}

void PaintRounded(Painter& painter, const Patch& patch, const Image& image) {
  constexpr int kStepsPerCorner = 12;
  // Points of a full unit circle, made once. Neighbouring quadrants share a point: index 12 ends
  // the first and begins the second.
  static const auto kArc = [] {
    std::array<Vec2, 4 * kStepsPerCorner + 1> arc;
    for (std::size_t i = 0; i < arc.size(); ++i)
      arc[i] = Direction(90.f * static_cast<float>(i) / kStepsPerCorner);
    return arc;
  }();
  constexpr Vec2 kQuadrants[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};

  const Rect& box = patch.box;
  // The limit turns a huge radius into half the shorter side: a 200 by 100 box gets 50, and so
  // round ends.
  const float radius = std::min({image.cornerRadius, box.Width() / 2, box.Height() / 2});
  std::array<Painter::Corner, 4 * (kStepsPerCorner + 1) + 1> rim;
  std::size_t count = 0;
  for (int quadrant = 0; quadrant < 4; ++quadrant) {
    const Vec2 centre = box.Centre() + kQuadrants[quadrant] * (box.Size() * 0.5f - Vec2{radius, radius});
    for (int step = 0; step <= kStepsPerCorner; ++step) {
      rim[count++] = patch.CornerAt(centre + kArc[quadrant * kStepsPerCorner + step] * radius, image.color);
    }
  }
  // The first point again, or the fan would leave a gap between the last corner and the first.
  rim[count] = rim[0];
  painter.Fan(patch.CornerAt(box.Centre(), image.color), rim);
}

}  // namespace

void Image::Paint(Painter& painter) const {
  const Rect& area = painter.Area();
  // The empty area has to be ruled out before the divisions below and those in UvAt.
  if (fillAmount <= 0 || area.Width() <= 0 || area.Height() <= 0) return;
  if (sprite && slice > 0) return PaintSliced(painter, *this);

  Patch patch{area, Painter::kWholePicture};
  // Without a picture the area counts as its own size in pixels, so the scale is 1 and every fit
  // gives the same box.
  const Vec2 pixels = sprite ? sprite->Size() : area.Size();
  // A 100 by 50 picture in a 200 by 200 area gives 2 and 4. Contain draws it 200 by 100; Cover
  // makes it 400 by 200 and shows u from 0.25 to 0.75.
  const auto [least, most] = std::minmax({area.Width() / pixels.x, area.Height() / pixels.y});
  const float unitsPerPixel = fit == ImageFit::Contain ? least : most;
  if (fit != ImageFit::Stretch) {
    const Vec2 half = pixels * (unitsPerPixel / 2);
    const Patch whole{{area.Centre() - half, area.Centre() + half}, Painter::kWholePicture};
    patch.box = whole.box.Intersection(area);
    patch.uv = {whole.UvAt(patch.box.min), whole.UvAt(patch.box.max)};
  }

  painter.Begin(sprite, unitsPerPixel);
  const bool radial = fillMethod == FillMethod::Clockwise || fillMethod == FillMethod::Anticlockwise;
  if (radial && fillAmount < 1) return PaintSector(painter, patch, *this);
  if (cornerRadius > 0 && fillAmount >= 1) return PaintRounded(painter, patch, *this);
  patch.PaintWithin(painter, FilledPart(patch.box, fillMethod, fillAmount), color);
}

Tween tween::Fill(Owner owner, Ref<Image> image, float amount, float seconds) {
  return Field(std::move(owner), std::move(image), &Image::fillAmount, amount, seconds);
}

}  // namespace kelvor
