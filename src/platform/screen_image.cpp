/*
 * Copies the active screen into an image that no longer depends on the machine: graphics pixels
 * are taken over with the current palette, while text is first rendered to pixels and given the
 * standard one.
 */
#include "platform/screen_image.h"

#include "platform/text_render.h"

namespace platform {

std::array<Rgb, 16> PaletteRgb(const std::array<uint8_t, 16>& ega) {
  std::array<Rgb, 16> rgb{};
  // The value 20 has bits 4 and 2 set, for example, and becomes R 170, G 85, B 0.
  for (int i = 0; i < 16; ++i) rgb[i] = EgaToRgb(ega[i]);
  return rgb;
}

IndexedImage CaptureScreen(const Machine& machine) {
  IndexedImage image;
  if (machine.Active == Screen::Graphics) {
    image.Width = FrameBuffer::Width;
    image.Height = FrameBuffer::Height;
    image.Pixels.assign(machine.Graphics.Pixels.begin(), machine.Graphics.Pixels.end());
    // Colour numbers are 4-bit; a stray high bit must not index past the palette.
    for (uint8_t& p : image.Pixels) p &= 0x0F;
    image.Palette = PaletteRgb(machine.Graphics.Palette);
  } else {
    image.Width = TextPixelWidth;
    image.Height = TextPixelHeight;
    image.Pixels.resize(TextPixelWidth * TextPixelHeight);
    RenderText(machine.Text, true, image.Pixels);
    image.Palette = PaletteRgb(StandardPalette);
  }
  return image;
}

}  // namespace platform
