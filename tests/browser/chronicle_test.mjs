// Opens the chronicle from file:// in Chromium and checks what the game
// master sees: nothing loaded from outside, the slider and the keys show
// each turn's map (a small hex that changes hands in the colour of its
// owner of that turn), each chart has one series per empire ending at the
// figures counted on the last map, and it is ready quickly.  Writes a
// screenshot for review.
// Then the game master's page of the last turn: its table sorts by a
// column, it links the last turn, it loads nothing from outside.
// Usage: node chronicle_test.mjs PAGE.html PROBE.json SHOT.png CHROMIUM
//        OVERVIEW.html OVERVIEW_SHOT.png
import { readFileSync } from 'node:fs';
import { pathToFileURL } from 'node:url';
import { chromium } from 'playwright-core';

const [page_, probe_, shot, executable, overview_, overviewShot] = process.argv.slice(2);
const probe = JSON.parse(readFileSync(probe_, 'utf8'));
const url = pathToFileURL(page_).href;

let passed = 0, failed = 0;
function check(ok, what) {
  if (ok) { passed++; } else { failed++; console.error('FAILED: ' + what); }
}

const args = ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
  '--disable-component-update', '--disable-sync'];
const browser = await chromium.launch({ executablePath: executable, args });
try {
  const context = await browser.newContext({ viewport: { width: 1100, height: 900 } });
  const page = await context.newPage();
  const requests = [], errors = [];
  page.on('request', r => requests.push(r.url()));
  page.on('pageerror', e => errors.push(String(e)));
  const start = Date.now();
  await page.goto(url, { waitUntil: 'load' });
  await page.waitForSelector('#regler-leiste:not([hidden])');
  const ready = Date.now() - start;
  check(ready < 1500, `ready within 1.5 s, took ${ready} ms`);
  console.log(`chronicle ready in ${ready} ms`);
  check(requests.every(r => r === url || r.startsWith('data:')),
    `only the file and data: URLs are requested: ${requests.filter(r => r !== url && !r.startsWith('data:'))}`);

  // The colour of the shown map at a small hex, read from the picture itself.
  const shown = () => page.evaluate(() => {
    const sections = [...document.querySelectorAll('#zuege .zug')];
    const visible = sections.filter(s => s.offsetParent !== null);
    return visible.map(s => s.getAttribute('data-turn'));
  });
  const colourAt = (x, y) => page.evaluate(([x, y]) => {
    const img = [...document.querySelectorAll('#zuege .zug')]
      .find(s => s.offsetParent !== null).querySelector('img.karte');
    const c = document.createElement('canvas');
    c.width = img.naturalWidth; c.height = img.naturalHeight;
    const g = c.getContext('2d');
    g.drawImage(img, 0, 0);
    return [...g.getImageData(x, y, 1, 1).data.slice(0, 3)];
  }, [x, y]);

  check(String(await shown()) === String(probe.turns), `the last turn shows first: ${await shown()}`);
  // Home, then the right arrow through every turn; the slider's value too.
  await page.keyboard.press('Home');
  for (let t = 1; t <= probe.turns; t++) {
    if (t > 1) await page.keyboard.press('ArrowRight');
    check(String(await shown()) === String(t), `turn ${t} alone is shown: ${await shown()}`);
    check(await page.$eval('#regler', s => s.value) === String(t - 1), `the slider stands at turn ${t}`);
    check(await page.$eval('#zug-name', o => o.textContent) === `Zug ${t}`, `it names turn ${t}`);
    for (const p of probe.probes) {
      const got = await colourAt(p.x, p.y);
      check(String(got) === String(p.colours[t - 1]),
        `turn ${t}: ${p.x},${p.y} is ${p.colours[t - 1]}, got ${got}`);
    }
  }
  await page.keyboard.press('ArrowRight');
  check(String(await shown()) === String(probe.turns), 'the right arrow stops at the last turn');
  // The slider moved by hand.
  await page.$eval('#regler', s => { s.value = '2'; s.dispatchEvent(new Event('input')); });
  check(String(await shown()) === '3', `the slider at 2 shows turn 3: ${await shown()}`);

  for (const chart of ['kleinfelder', 'anteil', 'erforscht', 'orte']) {
    const series = await page.$$eval(`svg#${chart} g.reihe`,
      gs => gs.map(g => [g.getAttribute('data-empire'), g.getAttribute('data-values')]));
    check(series.map(s => s[0]).join('') === probe.empires,
      `${chart}: one series per empire ${probe.empires}, got ${series.map(s => s[0]).join('')}`);
  }
  const hexes = await page.$$eval('svg#kleinfelder g.reihe',
    gs => Object.fromEntries(gs.map(g => [g.getAttribute('data-empire'),
      g.getAttribute('data-values').split(',').pop()])));
  for (const k of probe.empires) {
    const expected = k in probe.last ? String(probe.last[k]) : '';
    check(hexes[k] === expected, `${k} ends at ${expected}, got ${hexes[k]}`);
  }
  const lines = await page.$$eval('svg#kleinfelder g.reihe', gs => gs.map(g => g.querySelectorAll('polyline').length));
  check(lines.every(n => n >= 1), 'every series draws a line');
  check(errors.length === 0, `no error: ${errors}`);

  await page.keyboard.press('End');
  await page.screenshot({ path: shot, fullPage: true });

  // Without script every turn is there, one after the other.
  const still = await browser.newContext({ javaScriptEnabled: false, viewport: { width: 1100, height: 900 } });
  const plain = await still.newPage();
  await plain.goto(url, { waitUntil: 'load' });
  const all = await plain.$$eval('#zuege .zug', s => s.filter(x => x.offsetParent !== null).length);
  check(all === probe.turns, `without script all ${probe.turns} turns show, got ${all}`);
  check(await plain.$eval('#regler-leiste', r => r.hidden), 'without script the slider is hidden');

  const master = await (await browser.newContext({ viewport: { width: 1100, height: 900 } })).newPage();
  const masterUrl = pathToFileURL(overview_).href, masterRequests = [], masterErrors = [];
  master.on('request', r => masterRequests.push(r.url()));
  master.on('pageerror', e => masterErrors.push(String(e)));
  await master.goto(masterUrl, { waitUntil: 'load' });
  check(masterRequests.every(r => r === masterUrl || r.startsWith('data:')),
    `the overview requests only itself: ${masterRequests.filter(r => r !== masterUrl && !r.startsWith('data:'))}`);
  const column = await master.$$eval('#reiche thead th', ths => ths.findIndex(t => t.textContent === 'Kleinfelder'));
  const firstLetters = () => master.$$eval('#reiche tbody tr', rs => rs.map(r => r.cells[0].textContent).join(''));
  await master.click(`#reiche thead th:nth-child(${column + 1})`);
  const byHexes = Object.entries(probe.last).sort((a, b) => b[1] - a[1]).map(e => e[0]).join('');
  check(await firstLetters() === byHexes, `sorted by small hexes, most first: ${byHexes}, got ${await firstLetters()}`);
  await master.click(`#reiche thead th:nth-child(${column + 1})`);
  check(await firstLetters() === [...byHexes].reverse().join(''), 'a second click sorts the other way');
  check(await master.$eval('#letzter-zug', a => a.getAttribute('href')) === '../t7/index.html',
    'it links the last turn\'s page');
  check(await master.$eval('#bild', i => i.complete && i.naturalWidth > 0), 'the political map is there');
  check(await master.$eval('#ansicht', v => !v.hidden), 'the map viewer shows the political map');
  // A click on a small hex that changed hands tells it, its owner and who has it explored.
  for (const p of probe.probes) {
    const at = await master.evaluate(([gx, gy, n]) => {
      const m = window.TarchartMaster.map, i = m.indexOf(gx, gy, n);
      m.centreOn(m.centre(i).x, m.centre(i).y, 6);
      return m.toScreen(i);
    }, [p.gx, p.gy, p.n]);
    await master.waitForTimeout(50);
    await master.mouse.click(at.x, at.y);
    const rows = await master.$$eval('#feld-inhalt dd', dd => dd.map(d => d.textContent));
    check(rows[0] === `${p.gx}/${p.gy}:${p.n}`, `the click tells ${p.gx}/${p.gy}:${p.n}, got ${rows[0]}`);
    check(rows[2] === p.owner, `its owner is ${p.owner}, got ${rows[2]}`);
    check(rows[8] && rows[8].split(' ').includes(p.owner), `${p.owner} has it explored: ${rows[8]}`);
  }
  check(masterErrors.length === 0, `no error on the overview: ${masterErrors}`);
  await master.screenshot({ path: overviewShot, fullPage: true });
} finally {
  await browser.close();
}
console.log(`chronicle in the browser: ${passed} passed, ${failed} failed`);
process.exit(failed ? 1 : 0);
