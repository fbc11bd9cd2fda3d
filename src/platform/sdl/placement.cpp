/*
 * Fits the picture into the drawable area and maps window points back through the same placement,
 * so a point resolves to the pixel drawn there.
 */
#include "platform/sdl/placement.h"

#include <algorithm>
#include <cmath>

#include "platform/framebuffer.h"
#include "platform/text_render.h"

namespace platform::sdl {

int ImageHeight(Screen active) {
  return active == Screen::Graphics ? FrameBuffer::Height : TextPixelHeight;
}

Placement Place(int outputWidth, int outputHeight, int imageHeight) {
  float fit = std::min(static_cast<float>(outputWidth) / FrameBuffer::Width,
                       static_cast<float>(outputHeight) / imageHeight);
  Placement p;
  // 1500 x 1000 with a height of 480 fits 2.08 times: scale 2, corner (110, 20). The lower bound
  // keeps the scale above zero, since WindowToScreen divides by it.
  p.Scale = fit >= 1 ? std::floor(fit) : std::max(fit, 0.01f);
  p.X = std::floor((outputWidth - FrameBuffer::Width * p.Scale) / 2);
  p.Y = std::floor((outputHeight - imageHeight * p.Scale) / 2);
  return p;
}

ScreenPoint WindowToScreen(int windowX, int windowY, const WindowSize& size, int imageHeight) {
  float x = windowX * static_cast<float>(size.OutputWidth) / std::max(size.Width, 1);
  float y = windowY * static_cast<float>(size.OutputHeight) / std::max(size.Height, 1);
  Placement p = Place(size.OutputWidth, size.OutputHeight, imageHeight);
  ScreenPoint s;
  s.X = static_cast<int>(std::floor((x - p.X) / p.Scale));
  // Row 200 of a 400-row picture becomes 240. Rounding down, not towards zero, keeps points just
  // outside negative.
  s.Y = static_cast<int>(std::floor((y - p.Y) / p.Scale * FrameBuffer::Height / imageHeight));
  s.OverPicture = s.X >= 0 && s.X < FrameBuffer::Width && s.Y >= 0 && s.Y < FrameBuffer::Height;
  return s;
}

}  // namespace platform::sdl
