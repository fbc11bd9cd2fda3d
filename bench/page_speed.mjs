// How fast a player's page is in headless Chromium on a phone's viewport
// (390 x 844, 3 device pixels per CSS pixel, touch): the time from the
// start of the load to the map's first frame drawn (the page answers from
// then on), the median of RUNS loads, and the time the page's own script
// takes per frame while the map is dragged and zoomed by the wheel, and
// per sharp frame drawn once it rests.  Run
// it pinned to one core: taskset -c N node page_speed.mjs PAGE.html CHROMIUM [RUNS]
import { pathToFileURL } from 'node:url';
// playwright-core as the browser test installs it (scripts/setup).
import { chromium } from '../tests/browser/node_modules/playwright-core/index.mjs';

const [page_, executable, runs = '5'] = process.argv.slice(2);
const url = pathToFileURL(page_).href;
const browser = await chromium.launch({ executablePath: executable, args: ['--disable-gpu'] });
const median = list => [...list].sort((a, b) => a - b)[Math.floor(list.length / 2)];
const loads = [], frames = [], settled = [], gaps = [];
try {
  for (let run = 0; run < Number(runs); run++) {
    const context = await browser.newContext({ viewport: { width: 390, height: 844 },
      deviceScaleFactor: 3, isMobile: true, hasTouch: true });
    const page = await context.newPage();
    await page.goto(url, { waitUntil: 'load' });
    await page.waitForFunction(() => window.karte && window.karte.frames.length > 0);
    loads.push(await page.evaluate(() => window.karte.frames[0].at));
    const box = await page.$eval('#leinwand', c => { const r = c.getBoundingClientRect(); return [r.left, r.top, r.width, r.height]; });
    const x = box[0] + box[2] / 2, y = box[1] + box[3] / 2;
    // The gaps between animation frames while it moves: what the browser
    // takes beyond the script, painting included.
    await page.evaluate(() => {
      window.gaps = [];
      let last = 0;
      const tick = t => { if (last) window.gaps.push(t - last); last = t; if (window.gaps.length < 2000) requestAnimationFrame(tick); };
      requestAnimationFrame(tick);
    });
    await page.mouse.move(x, y);
    await page.mouse.down();
    for (let i = 0; i < 30; i++) { await page.mouse.move(x + i * 4, y + i * 3); await page.waitForTimeout(16); }
    await page.mouse.up();
    for (let i = 0; i < 20; i++) { await page.mouse.wheel(0, i < 10 ? 120 : -120); await page.waitForTimeout(16); }
    gaps.push(...await page.evaluate(() => window.gaps.splice(0)));
    await page.waitForTimeout(300);
    frames.push(...await page.evaluate(() => window.karte.frames.filter(f => f.moving).map(f => f.ms)));
    settled.push(...await page.evaluate(() => window.karte.frames.filter(f => !f.moving).map(f => f.ms)));
    await context.close();
  }
} finally {
  await browser.close();
}
console.log(`first frame after the load began: ${loads.map(t => t.toFixed(0)).join(', ')} ms, median ${median(loads).toFixed(0)} ms`);
console.log(`frames while dragging and zooming: ${frames.length}, median ${median(frames).toFixed(1)} ms, ` +
  `slowest ${Math.max(...frames).toFixed(1)} ms, over 16 ms: ${frames.filter(f => f > 16).length}`);
console.log(`gaps between animation frames meanwhile: median ${median(gaps).toFixed(1)} ms, ` +
  `90th percentile ${[...gaps].sort((a, b) => a - b)[Math.floor(gaps.length * 0.9)].toFixed(1)} ms`);
console.log(`sharp frames once the map rests: ${settled.length}, median ${median(settled).toFixed(1)} ms, ` +
  `slowest ${Math.max(...settled).toFixed(1)} ms`);
