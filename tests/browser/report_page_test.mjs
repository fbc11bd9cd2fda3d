// Opens a player's page from file:// in Chromium, on a desktop and on a
// phone viewport, and checks what a player meets: nothing loaded from
// outside, with script or without; without script the picture and every
// table; with script a map that opens on his own land, a click or tap that
// shows a small hex's details on screen, a wheel zoom that keeps the small
// hex under the pointer, change-list links that centre on their small hex,
// the search of a place, the measure across the world's seam, a page no
// wider than the screen, and the hostile place name as text.  Writes a
// screenshot of each viewport for review.
// Usage: node report_page_test.mjs PAGE.html PAGE.json PAGE.png SHOT_DIR CHROMIUM
import { readFileSync } from 'node:fs';
import { pathToFileURL } from 'node:url';
import { chromium } from 'playwright-core';

const [page_, json_, png_, shots, executable] = process.argv.slice(2);
const data = JSON.parse(readFileSync(json_, 'utf8'));
const png = readFileSync(png_);
const pngWidth = png.readUInt32BE(16), pngHeight = png.readUInt32BE(20);
const url = pathToFileURL(page_).href;
const hostile = '</script><img src=x onerror=alert(1)>';
const col = Object.fromEntries(data.hex_fields.map((n, i) => [n, i]));
const position = h => `${h[col.gx]}/${h[col.gy]}:${h[col.n]}`;

let passed = 0, failed = 0;
function check(ok, what) {
  if (ok) { passed++; } else { failed++; console.error('FAILED: ' + what); }
}

const viewports = {
  desktop: { viewport: { width: 1366, height: 768 } },
  phone: { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
};
const args = ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
  '--disable-component-update', '--disable-sync'];
const browser = await chromium.launch({ executablePath: executable, args });

// A picture of the whole world's width or height goes round it on the
// page: the shifts by which a small hex shows again, in picture pixels.
const whole = [data.picture.columns === data.world.width, data.picture.rows === data.world.height];
function shifts(period) {
  const xs = whole[0] ? [0, -period[0], period[0]] : [0], ys = whole[1] ? [0, -period[1], period[1]] : [0];
  return xs.flatMap(x => ys.map(y => [x, y]));
}
// Where the page's map shows a small hex of L.json, in the viewport: its
// place on the picture, less the map's corner there, through the view
// (shifted round the world by dx, dy).
async function onScreen(page, h, dx = 0, dy = 0) {
  return page.evaluate(([x, y]) => {
    const v = window.karte.view(), r = document.getElementById('leinwand').getBoundingClientRect();
    const d = JSON.parse(document.getElementById('daten').textContent).picture;
    return { x: r.left + v.x + (x - d.map_left + 0.5) * v.s, y: r.top + v.y + (y - d.map_top + 0.5) * v.s };
  }, [h[col.x] + dx, h[col.y] + dy]);
}
async function mapBox(page) {
  return page.evaluate(() => {
    const v = window.karte.view(), r = document.getElementById('leinwand').getBoundingClientRect();
    return { left: r.left + v.left, top: r.top + v.top, right: Math.min(r.right, innerWidth),
             bottom: Math.min(r.bottom, innerHeight) };
  });
}
const inside = (p, b) => p.x >= b.left && p.x <= b.right && p.y >= b.top && p.y <= b.bottom;
async function onPage(page, selector) {
  return page.$eval(selector, e => {
    const r = e.getBoundingClientRect();
    return r.width > 0 && r.top >= 0 && r.left >= 0 && r.bottom <= innerHeight && r.right <= innerWidth;
  });
}
async function tap(page, kind, p) {
  if (kind === 'phone') await page.touchscreen.tap(p.x, p.y); else await page.mouse.click(p.x, p.y);
}
// The small hexes between the centres of two on the picture, on the
// lattice of small hexes of size h: Round(h sin 60) wide, rows 3h div 4 + 1
// apart; the fewest over the shifts round the world.
function steps(a, b, size, moves) {
  const w = Math.round(size * Math.sin(Math.PI / 3)), row = Math.floor(size * 3 / 4) + 1;
  return Math.min(...moves.map(([dx, dy]) => {
    const r = (b[col.y] + dy - a[col.y]) / row, q = (b[col.x] + dx - a[col.x]) / w - r / 2;
    const rr = Math.round(r), rq = Math.round(q);
    return (Math.abs(rq) + Math.abs(rr) + Math.abs(rq + rr)) / 2;
  }));
}

try {
  for (const [kind, options] of Object.entries(viewports)) {
    for (const script of [true, false]) {
      const context = await browser.newContext({ ...options, javaScriptEnabled: script });
      const page = await context.newPage();
      const requests = [], dialogs = [], errors = [];
      page.on('request', r => requests.push(r.url()));
      page.on('dialog', d => { dialogs.push(d.message()); d.dismiss(); });
      page.on('pageerror', e => errors.push(String(e)));
      await page.goto(url, { waitUntil: 'load' });
      const mode = `${kind}, ${script ? 'with script' : 'without script'}`;

      check(requests.every(r => r === url || r.startsWith('data:')),
        `${mode}: only the file and data: URLs are requested: ${requests.filter(r => r !== url && !r.startsWith('data:'))}`);
      const size = await page.$eval('#bild', img => [img.complete, img.naturalWidth, img.naturalHeight]);
      check(size[0] && size[1] === pngWidth && size[2] === pngHeight,
        `${mode}: the picture loaded at the PNG's size ${pngWidth}x${pngHeight}, got ${size}`);
      const rows = async sel => page.$$eval(sel, r => r.length);
      check(await rows('#orte-tabelle tbody tr') === data.places.length, `${mode}: a row per place`);
      check(await rows('#minen-tabelle tbody tr') === data.mines.length, `${mode}: a row per mine`);
      check(await rows('#gelaende tbody tr') === data.holdings.terrains.length, `${mode}: a row per terrain held`);
      check(await rows('#eigene-orte tbody tr') === data.holdings.places.length, `${mode}: a row per place held`);
      check(data.first_map || await rows('#aenderungen-text a.ort') > 0, `${mode}: the change list names positions`);
      const text = await page.innerText('body');
      check(text.includes(hostile), `${mode}: the hostile name shows as text`);
      check(await page.$$eval('img', imgs => imgs.every(i => i.id === 'bild')), `${mode}: no element came from a place name`);
      const width = await page.evaluate(() => [document.documentElement.scrollWidth, innerWidth]);
      check(width[0] <= width[1], `${mode}: the page is no wider than the screen: ${width}`);

      if (!script) {
        check(await page.$eval('#werkzeuge', t => t.hidden) && await page.$eval('#bild', i => i.offsetWidth > 0),
          `${mode}: the picture shows, the tools stay hidden`);
      } else {
        await page.waitForFunction(() => document.documentElement.getAttribute('data-bereit') === 'ja');
        await page.screenshot({ path: `${shots}/player-page-${kind}-first-view.png` });
        const box = await mapBox(page);
        // The first view: his own land, whole on the desktop.
        const own = data.hexes.filter(h => h[col.owner] === data.empire && h[col.x] >= 0);
        check(own.length > 0, 'the player owns small hexes on the picture');
        const period = await page.evaluate(() =>
          JSON.parse(document.getElementById('daten').textContent).map.lattice.period);
        const shown = [];
        for (const h of own) {
          let seen = false;
          for (const [dx, dy] of shifts(period)) seen = seen || inside(await onScreen(page, h, dx, dy), box);
          shown.push(seen);
        }
        const share = shown.filter(Boolean).length / own.length;
        check(kind === 'desktop' ? share === 1 : share >= 0.5,
          `${mode}: the first view shows his own land (${Math.round(share * 100)} % of it)`);
        const letters = await page.evaluate(() =>
          window.karte.view().s * JSON.parse(document.getElementById('daten').textContent).map.letter_height);
        check(letters >= 11, `${mode}: the owner letters are at least 11 px high: ${letters}`);
        if (kind === 'phone') {
          const small = await page.$$eval('#werkzeuge button, #werkzeuge input[type=search], #werkzeuge label',
            list => list.filter(e => e.getBoundingClientRect().height < 40).map(e => e.id || e.textContent));
          check(small.length === 0, `${mode}: every control (a check box by its label) is at least 40 px high: ${small}`);
        }

        if (kind === 'desktop') {
          // Tab reaches every control and the map; on the map the arrows
          // pan and "+" zooms.
          await page.evaluate(() => document.activeElement && document.activeElement.blur());
          const reached = new Set();
          for (let i = 0; i < 40; i++) {
            await page.keyboard.press('Tab');
            reached.add(await page.evaluate(() => document.activeElement.id));
          }
          const wanted = ['kleiner', 'groesser', 'eins', 'ganz', 'heimat', 'messen', 'zeige-aenderungen', 'suche', 'leinwand'];
          check(wanted.every(id => reached.has(id)), `${mode}: Tab reaches ${wanted.filter(id => !reached.has(id))}`);
          await page.focus('#leinwand');
          const before = await page.evaluate(() => window.karte.view());
          await page.keyboard.press('ArrowLeft');
          await page.keyboard.press('+');
          const moved = await page.evaluate(() => window.karte.view());
          check(moved.x !== before.x && moved.s > before.s, `${mode}: the keys pan and zoom: ${JSON.stringify([before, moved])}`);
        }

        // A click or tap where the JSON puts the hostile place's small hex.
        const placeIndex = data.places.findIndex(p => p.name === hostile);
        const hex = data.hexes.find(h => h[col.place] === placeIndex);
        check(hex && hex[col.x] >= 0, 'the hostile place stands on the picture');
        await page.evaluate(p => window.karte.go(p), position(hex));
        const at = await onScreen(page, hex);
        check(inside(at, await mapBox(page)), `${mode}: the hostile place is in view`);
        await tap(page, kind, at);
        const details = await page.innerText('#feld');
        check(details.includes(position(hex)) && details.includes(hostile),
          `${mode}: the tap shows ${position(hex)} and its place: ${details}`);
        check(await onPage(page, '#feld'), `${mode}: the details are on screen`);

        // Sides by direction: a small hex with a road.
        const road = data.hexes.find(h => h[col.roads] > 0 && h[col.x] >= 0);
        if (road) {
          await page.evaluate(p => window.karte.go(p), position(road));
          const sides = await page.innerText('#feld');
          check(/Straßen\s+(Nord|Süd|Ost|West)/.test(sides), `${mode}: roads by direction: ${sides}`);
        }

        // The wheel zooms around the pointer.
        const mouse = await onScreen(page, hex);
        await page.mouse.move(mouse.x, mouse.y);
        await page.mouse.wheel(0, -400);
        await page.waitForTimeout(100);
        const after = await onScreen(page, hex);
        check(Math.hypot(after.x - mouse.x, after.y - mouse.y) < 1.5,
          `${mode}: the zoom keeps the small hex under the pointer: ${JSON.stringify([mouse, after])}`);

        // A change-list link centres on its small hex and shows it.
        const link = await page.$('#aenderungen-text a.ort[data-at*=":"]');
        const target = link ? await link.getAttribute('data-at') : null;
        check(link || data.changes.hexes.length + data.changes.places.length === 0,
          `${mode}: each changed small hex is a link`);
        if (link) {
        await link.click();
        await page.waitForTimeout(100);
        const centred = await page.evaluate(p => {
          const k = window.karte, [g, n] = p.split(':'), [gx, gy] = g.split('/').map(Number);
          const i = k.indexOf(gx, gy, Number(n)), s = k.toScreen(i);
          const r = document.getElementById('leinwand').getBoundingClientRect(), m = k.middle();
          return { dx: s.x - r.left - m.x, dy: s.y - r.top - m.y, chosen: k.chosen() === i };
        }, target);
        check(Math.abs(centred.dx) < 2 && Math.abs(centred.dy) < 2 && centred.chosen,
          `${mode}: the link to ${target} centres on it: ${JSON.stringify(centred)}`);
        check((await page.innerText('#feld')).includes(target), `${mode}: the link shows ${target}`);
        check(await onPage(page, '#feld'), `${mode}: its details are on screen`);
        }

        // The search finds a place by its name folded, umlauts written out.
        const wanted = data.places.find(p => /[äöüß]/.test(p.name) && p.last_seen > 0) || data.places[0];
        const typed = wanted.name.toLowerCase().replace(/ä/g, 'ae').replace(/ö/g, 'oe').replace(/ü/g, 'ue').replace(/ß/g, 'ss');
        await page.fill('#suche', typed);
        await page.waitForSelector('#treffer button');
        await page.press('#suche', 'Enter');
        check((await page.innerText('#feld')).includes(wanted.position),
          `${mode}: searching "${typed}" finds ${wanted.position}`);

        // The measure across the seam: the nearest explored pair in the last
        // and the first column, counted on the picture, where they stand side by side.
        const last = data.hexes.filter(h => h[col.gx] === data.world.width && h[col.x] >= 0);
        const first = data.hexes.filter(h => h[col.gx] === 1 && h[col.x] >= 0);
        let pair = null;
        const moves = shifts(period);
        for (const a of last) for (const b of first) for (const [dx, dy] of moves) {
          const d = Math.hypot(a[col.x] - b[col.x] - dx, a[col.y] - b[col.y] - dy);
          if (!pair || d < pair.d) pair = { a, b, d };
        }
        check(pair !== null, 'the picture shows both sides of the seam');
        if (pair) {
          await page.click('#messen');
          for (const h of [pair.a, pair.b]) {
            await page.evaluate(p => { const k = window.karte, [g, n] = p.split(':'), [gx, gy] = g.split('/').map(Number);
              const c = k.centre(k.indexOf(gx, gy, Number(n))); k.centreOn(c.x, c.y); }, position(h));
            await tap(page, kind, await onScreen(page, h));
          }
          const told = await page.innerText('#feld');
          const expected = steps(pair.a, pair.b, data.picture.hex_size, moves);
          const said = /: (\d+) Kleinfeld\S*, (\d+) Gro/.exec(told);
          check(said && Number(said[1]) === expected,
            `${mode}: ${position(pair.a)} to ${position(pair.b)} is ${expected} small hexes: ${told}`);
          // Side by side across the seam in one row: neighbouring great hexes.
          if (pair.a[col.gy] === pair.b[col.gy])
            check(said && Number(said[2]) === 1, `${mode}: and 1 great hex: ${told}`);
          await page.click('#messen');
        }

        check((await page.evaluate(() => [document.documentElement.scrollWidth, innerWidth])).every((v, i, a) => a[0] <= a[1]),
          `${mode}: still no wider than the screen`);
        await page.evaluate(() => window.scrollTo(0, 0));
        await page.evaluate(p => window.karte.go(p), position(hex));
        await page.screenshot({ path: `${shots}/player-page-${kind}.png` });

        if (kind === 'desktop') {
          // Printed: no controls, the whole picture within the page.
          await page.emulateMedia({ media: 'print' });
          const printed = await page.evaluate(() => ({
            tools: getComputedStyle(document.getElementById('werkzeuge')).display,
            map: getComputedStyle(document.getElementById('ansicht')).display,
            picture: document.getElementById('bild').getBoundingClientRect().width,
            body: document.body.clientWidth,
          }));
          check(printed.tools === 'none' && printed.map === 'none' && printed.picture > 0,
            `printed without controls, with the picture: ${JSON.stringify(printed)}`);
          check(printed.picture <= printed.body + 1, `the printed picture fits the page: ${JSON.stringify(printed)}`);
          await page.emulateMedia({ media: 'screen' });
        }
      }
      check(dialogs.length === 0 && errors.length === 0, `${mode}: no dialog, no error: ${dialogs} ${errors}`);
      await context.close();
    }
  }
} finally {
  await browser.close();
}
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed === 0 ? 0 : 1);
