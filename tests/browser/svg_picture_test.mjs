// The SVG drawings against the pictures: Chromium rasterises each SVG at
// its own size; at least Same of its pixels must have the PNG's colour, and
// at least Near must have it on themselves or one of their eight
// neighbours (a slanted line drawn as a vector may fall a pixel aside);
// and each colour that covers at least 100 of the PNG's pixels covers as
// many of the SVG's within a fifth (slanted lines come out a little
// thicker), so that no part goes missing unseen.
// Usage: node svg_picture_test.mjs CHROMIUM NAME.svg NAME.png ...
import { readFileSync } from 'node:fs';
import { chromium } from 'playwright-core';

const Same = 0.97, Near = 0.995;
const [executable, ...files] = process.argv.slice(2);
let failed = 0;
const browser = await chromium.launch({ executablePath: executable, args: ['--disable-gpu'] });
try {
  const page = await browser.newPage();
  for (let i = 0; i + 1 < files.length; i += 2) {
    const svg = readFileSync(files[i]), png = readFileSync(files[i + 1]);
    const result = await page.evaluate(async ([svgText, pngBase64]) => {
      const parsed = new DOMParser().parseFromString(svgText, 'image/svg+xml');
      if (parsed.getElementsByTagName('parsererror').length > 0) return { xml: 'not well-formed' };
      async function pixels(src) {
        const img = new Image();
        img.src = src;
        await img.decode();
        const c = new OffscreenCanvas(img.naturalWidth, img.naturalHeight);
        const g = c.getContext('2d');
        g.drawImage(img, 0, 0);
        return { w: c.width, h: c.height, d: g.getImageData(0, 0, c.width, c.height).data };
      }
      const a = await pixels('data:image/svg+xml;base64,' + btoa(unescape(encodeURIComponent(svgText))));
      const b = await pixels('data:image/png;base64,' + pngBase64);
      if (a.w !== b.w || a.h !== b.h) return { size: [a.w, a.h, b.w, b.h] };
      let near = 0, same = 0;
      const close = (p, q) => Math.abs(a.d[p] - b.d[q]) + Math.abs(a.d[p + 1] - b.d[q + 1]) +
        Math.abs(a.d[p + 2] - b.d[q + 2]) < 96;
      for (let y = 0; y < a.h; y++)
        for (let x = 0; x < a.w; x++) {
          const p = (y * a.w + x) * 4;
          if (close(p, p)) same++;
          let ok = false;
          for (let dy = -1; dy <= 1 && !ok; dy++)
            for (let dx = -1; dx <= 1 && !ok; dx++) {
              const xx = x + dx, yy = y + dy;
              if (xx < 0 || yy < 0 || xx >= a.w || yy >= a.h) continue;
              ok = close(p, (yy * a.w + xx) * 4);
            }
          if (ok) near++;
        }
      const counts = d => {
        const n = new Map();
        for (let p = 0; p < d.length; p += 4) {
          const k = (d[p] << 16) | (d[p + 1] << 8) | d[p + 2];
          n.set(k, (n.get(k) || 0) + 1);
        }
        return n;
      };
      const ours = counts(a.d), theirs = counts(b.d), off = [];
      for (const [k, n] of theirs)
        if (n >= 100 && Math.abs((ours.get(k) || 0) - n) > n / 5)
          off.push(k.toString(16).padStart(6, '0') + ': ' + (ours.get(k) || 0) + ' for ' + n);
      return { share: near / (a.w * a.h), same: same / (a.w * a.h), w: a.w, h: a.h, off };
    }, [svg.toString('utf8'), png.toString('base64')]);
    const ok = result.share !== undefined && result.share >= Near && result.same >= Same &&
      result.off.length === 0;
    console.log(`${files[i]}: ${JSON.stringify(result)} ${ok ? 'ok' : 'FAILED'}`);
    if (!ok) failed++;
  }
} finally {
  await browser.close();
}
process.exit(failed === 0 ? 0 : 1);
