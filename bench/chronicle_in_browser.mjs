// How soon a chronicle page is ready in headless Chromium: from the start
// of loading until its slider works and the first turn can be shown, best
// of five loads.  Usage (from tests/browser, where playwright-core is):
//   TARCHART_BENCH_KEEP=/tmp/c.html build/bench/chronicle_bench
//   node ../../bench/chronicle_in_browser.mjs /tmp/c.html "$(command -v chromium)"
import { pathToFileURL } from 'node:url';
import { createRequire } from 'node:module';

const require = createRequire(process.cwd() + '/');
const { chromium } = require('playwright-core');
const [page_, executable] = process.argv.slice(2);
const browser = await chromium.launch({ executablePath: executable, args: ['--disable-gpu'] });
const times = [];
try {
  for (let i = 0; i < 5; i++) {
    const page = await browser.newPage({ viewport: { width: 1100, height: 900 } });
    const start = Date.now();
    await page.goto(pathToFileURL(page_).href, { waitUntil: 'load' });
    await page.waitForSelector('#regler-leiste:not([hidden])');
    await page.keyboard.press('Home');
    await page.waitForFunction(() => document.getElementById('zug-name').textContent !== '' &&
      document.querySelector('#zuege .zug.aktiv img.karte')?.complete);
    times.push(Date.now() - start);
    await page.close();
  }
} finally {
  await browser.close();
}
console.log(`ready after ${Math.min(...times)} ms (best of ${times.length}: ${times.join(', ')})`);
