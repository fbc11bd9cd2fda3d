// Opens a player's page from file:// in Chromium and checks what a player
// sees: nothing loaded from outside, the picture there at its size, a click
// on a small hex shows it, the tables hold what the JSON twin holds, and
// the hostile place name is text.  Writes a screenshot for review.
// Usage: node report_page_test.mjs PAGE.html PAGE.json PAGE.png SHOT.png CHROMIUM
import { readFileSync } from 'node:fs';
import { pathToFileURL } from 'node:url';
import { chromium } from 'playwright-core';

const [page_, json_, png_, shot, executable] = process.argv.slice(2);
const data = JSON.parse(readFileSync(json_, 'utf8'));
const png = readFileSync(png_);
const pngWidth = png.readUInt32BE(16), pngHeight = png.readUInt32BE(20);
const url = pathToFileURL(page_).href;
const hostile = '</script><img src=x onerror=alert(1)>';

let passed = 0, failed = 0;
function check(ok, what) {
  if (ok) { passed++; } else { failed++; console.error('FAILED: ' + what); }
}

const args = ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
  '--disable-component-update', '--disable-sync'];
const browser = await chromium.launch({ executablePath: executable, args });
try {
  for (const script of [true, false]) {
    const context = await browser.newContext({ javaScriptEnabled: script,
      viewport: { width: 1100, height: 900 } });
    const page = await context.newPage();
    const requests = [], dialogs = [], errors = [];
    page.on('request', r => requests.push(r.url()));
    page.on('dialog', d => { dialogs.push(d.message()); d.dismiss(); });
    page.on('pageerror', e => errors.push(String(e)));
    await page.goto(url, { waitUntil: 'load' });
    const mode = script ? 'with script' : 'without script';

    check(requests.every(r => r === url || r.startsWith('data:')),
      `${mode}: only the file and data: URLs are requested: ${requests.filter(r => r !== url && !r.startsWith('data:'))}`);
    const size = await page.$eval('#bild', img => [img.complete, img.naturalWidth, img.naturalHeight]);
    check(size[0] && size[1] === pngWidth && size[2] === pngHeight,
      `${mode}: the picture loaded at the PNG's size ${pngWidth}x${pngHeight}, got ${size}`);
    check(pngWidth === data.picture.width && pngHeight === data.picture.height,
      'the JSON gives the picture\'s size');
    const twin = await page.$eval('#daten', d => d.textContent);
    check(twin.trim() === readFileSync(json_, 'utf8').trim(), `${mode}: the page holds L.json as it is`);
    const rows = async sel => page.$$eval(sel, r => r.length);
    check(await rows('#orte-tabelle tbody tr') === data.places.length, `${mode}: a row per place`);
    check(await rows('#minen-tabelle tbody tr') === data.mines.length, `${mode}: a row per mine`);
    check(await rows('#gelaende tbody tr') === data.holdings.terrains.length,
      `${mode}: a row per terrain held`);
    check(await rows('#eigene-orte tbody tr') === data.holdings.places.length,
      `${mode}: a row per place held`);
    const text = await page.innerText('body');
    check(text.includes(hostile), `${mode}: the hostile name shows as text`);
    check(await page.$$eval('img', imgs => imgs.every(i => i.id === 'bild')),
      `${mode}: no element came from a place name`);
    check(dialogs.length === 0 && errors.length === 0,
      `${mode}: no script ran from a name, no error: ${dialogs} ${errors}`);

    if (script) {
      // A click where the JSON puts the hostile place's small hex.
      const col = Object.fromEntries(data.hex_fields.map((n, i) => [n, i]));
      const placeIndex = data.places.findIndex(p => p.name === hostile);
      check(placeIndex >= 0, 'the JSON lists the hostile place');
      const hex = data.hexes.find(h => h[col.place] === placeIndex);
      check(hex && hex[col.x] >= 0, 'the hostile place stands on the picture');
      const box = await page.$eval('#bild', img => {
        img.scrollIntoView();
        const r = img.getBoundingClientRect();
        return { left: r.left, top: r.top, scale: r.width / img.naturalWidth };
      });
      const frame = await page.$eval('#rahmen', f => {
        const r = f.getBoundingClientRect();
        return { left: r.left, top: r.top, width: f.clientWidth, height: f.clientHeight };
      });
      // Scroll the frame so that the small hex is inside it.
      await page.$eval('#rahmen', (f, p) => f.scrollTo(p[0] - f.clientWidth / 2, p[1] - f.clientHeight / 2),
        [hex[col.x] * box.scale, hex[col.y] * box.scale]);
      const at = await page.$eval('#bild', (img, p) => {
        const r = img.getBoundingClientRect(), s = r.width / img.naturalWidth;
        return [r.left + p[0] * s, r.top + p[1] * s];
      }, [hex[col.x], hex[col.y]]);
      check(at[0] >= frame.left && at[1] >= frame.top, 'the small hex is in view');
      await page.mouse.click(at[0], at[1]);
      const shown = await page.innerText('#feld');
      const position = `${hex[col.gx]}/${hex[col.gy]}:${hex[col.n]}`;
      check(shown.includes(position), `the click shows position ${position}: ${shown}`);
      check(shown.includes(hostile), `the click shows the place: ${shown}`);
      check(await page.$eval('#marke', m => !m.hidden), 'the clicked small hex is marked');

      // Zoom in and out.
      const width = async () => page.$eval('#bild', i => i.getBoundingClientRect().width);
      const before = await width();
      await page.click('#groesser');
      check(await width() > before, 'zoom in makes the picture larger');
      await page.click('#kleiner');
      await page.click('#kleiner');
      check(await width() < before, 'zoom out makes it smaller');
      await page.click('#eins');

      // A table row jumps to its small hex.
      if (data.mines.length > 0) {
        const mine = data.mines[0];
        await page.click('#minen-tabelle tbody tr:first-child');
        const details = await page.innerText('#feld');
        check(details.includes(mine.position), `a mine's row shows ${mine.position}: ${details}`);
      }
      await page.$eval('#bild', img => img.scrollIntoView());
      await page.screenshot({ path: shot, fullPage: true });

      // Printed: no buttons, no details box, the picture within the page.
      await page.emulateMedia({ media: 'print' });
      const printed = await page.evaluate(() => ({
        tools: getComputedStyle(document.getElementById('werkzeuge')).display,
        details: getComputedStyle(document.getElementById('feld')).display,
        picture: document.getElementById('bild').getBoundingClientRect().width,
        body: document.body.clientWidth,
      }));
      check(printed.tools === 'none' && printed.details === 'none',
        `printed without buttons and details: ${JSON.stringify(printed)}`);
      check(printed.picture <= printed.body + 1, `the printed picture fits the page: ${JSON.stringify(printed)}`);
      await page.emulateMedia({ media: 'screen' });
    } else {
      check(await page.$eval('#werkzeuge', t => t.hidden), 'without script the zoom buttons stay hidden');
    }
    check(dialogs.length === 0, `${mode}: still no dialog`);
    await context.close();
  }
} finally {
  await browser.close();
}
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed === 0 ? 0 : 1);
