/*
 * Supplies the JavaScript of a player's page as text. The first part defines TarchartMap, which
 * decodes the map's JSON, draws it on a canvas, handles pointer, wheel and keys, and returns an
 * object of functions. The second part reads the page's data, creates one such viewer and ties it
 * to the page's buttons, panel, tables and search. The two meet through callbacks: the viewer
 * calls overlay while drawing and onPick on a click, and the page answers through the returned
 * object. Both name small hexes by one running index, which is what passes between them.
 */
#include "report/page_script.h"

#include <string>

namespace report {

// The text sets window.TarchartMap, whose call unpacks the map into flat arrays indexed by cell *
// 48 + n. Here n runs from 0 to 47 while the player sees n + 1: index 100 is cell 2 with n 4,
// shown as 5. Look digits are read highest first, as WriteMapVectors writes them, so "BC" gives 1
// * 64 + 2 = 66. The arrays hx and hy hold where a small hex is drawn, wx and wy where it lies in
// the world; distances are measured with the latter.
std::string_view MapViewScript() {
  // The cells must come column by column, with columns of equal length: rows is the number of
  // leading cells that share the first cell's outline x, and the rulers find a column's top cell
  // at col * rows. The map wraps when its columns fill the period: with a period of 300 and a
  // great step of 30, ten columns wrap and nine do not. Drawing, rulers and hit tests then also
  // run a world to either side. TarchartMap.runs is assigned after the function's body but called
  // inside it, so the whole text must have run before the first viewer is made.
  return R"js(
window.TarchartMap = function (canvas, map, options) {
  'use strict';
  options = options || {};
  var RulerTop = 22, RulerLeft = 30, MaxScale = 12;
  var DIGITS = 'ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/';
  var colours = map.colours;
  function shapesOf(list) {
    return list.map(function (s) {
      return { path: new Path2D(s[0]), fill: s[1] < 0 ? null : colours[s[1]],
               stroke: s[2] < 0 ? null : colours[s[2]], width: s[3] };
    });
  }
  var parts = map.parts.map(function (p) { return shapesOf(p[1]); });
  var partNames = map.parts.map(function (p) { return p[0]; });
  var looks = map.looks.map(function (l) { return l.map(function (i) { return parts[i]; }); });
  var markLooks = map.mark_looks.map(shapesOf);
  var cellCount = map.cells.length / 8, hexCount = cellCount * 48;
  var lookOf = new Int32Array(hexCount);
  var value = {};
  for (var d = 0; d < 64; d++) value[DIGITS[d]] = d;
  for (var i = 0, p = 0; i < hexCount; i++) {
    var v = 0;
    for (var k = 0; k < map.digits; k++) v = v * 64 + value[map.hexes[p++]];
    lookOf[i] = v;
  }
  var marks = TarchartMap.runs(map.marks, hexCount);
  var hx = new Float32Array(hexCount), hy = new Float32Array(hexCount);
  var wx = new Float32Array(hexCount), wy = new Float32Array(hexCount);
  for (var c = 0; c < cellCount; c++)
    for (var n = 0; n < 48; n++) {
      var j = c * 48 + n, cell = map.cells.slice(c * 8, c * 8 + 8);
      hx[j] = cell[2] + map.offsets[2 * n]; hy[j] = cell[3] + map.offsets[2 * n + 1];
      wx[j] = cell[6] + map.offsets[2 * n]; wy[j] = cell[7] + map.offsets[2 * n + 1];
    }
  var rows = 1;
  while (rows < cellCount && map.cells[rows * 8 + 4] === map.cells[4]) rows++;
  var outline = new Path2D(), halfW = 0, halfH = 0;
  for (var q = 0; q < 6; q++) {
    var ox = map.outline[2 * q], oy = map.outline[2 * q + 1];
    if (q === 0) outline.moveTo(ox, oy); else outline.lineTo(ox, oy);
    halfW = Math.max(halfW, Math.abs(ox)); halfH = Math.max(halfH, Math.abs(oy));
  }
  outline.closePath();
  var smallOutline = new Path2D(map.small_outline);
  var h = map.hex_size;
  // A map of the whole world's width (or height) goes on round it: it is
  // drawn again a world further on either side.
  var L = map.lattice, columns = cellCount / rows;
  var wrapX = L.great[0] > 0 && columns === Math.round(L.period[0] / L.great[0]);
  var wrapY = L.great[1] > 0 && rows === Math.round(L.period[1] / L.great[1]);
  var shiftsX = wrapX ? [0, -L.period[0], L.period[0]] : [0];
  var shiftsY = wrapY ? [0, -L.period[1], L.period[1]] : [0];

  var ctx = canvas.getContext('2d');
  var view = { s: 1, x: 0, y: 0 }, W = 0, H = 0, dpr = 1;
  var moving = false, idleTimer = 0, pending = false, shift = { x: 0, y: 0 };
  var frames = [];

  function resize() {
    W = canvas.clientWidth; H = canvas.clientHeight; dpr = window.devicePixelRatio || 1;
    canvas.width = Math.max(1, Math.round(W * dpr));
    canvas.height = Math.max(1, Math.round(H * dpr));
    request();
  }
  function request() {
    if (pending) return;
    pending = true;
    requestAnimationFrame(function () { pending = false; draw(); });
  }
  function settle() {
    moving = true;
    clearTimeout(idleTimer);
    idleTimer = setTimeout(function () { moving = false; request(); }, 160);
  }
  // The cells in view, each with the shift of the world it is drawn at.
  function visibleCells() {
    var list = [];
    shiftsX.forEach(function (sx) {
      shiftsY.forEach(function (sy) {
        for (var c = 0; c < cellCount; c++) {
          var x = view.x + (map.cells[c * 8 + 4] + sx + 0.5) * view.s;
          var y = view.y + (map.cells[c * 8 + 5] + sy + 0.5) * view.s;
          if (x + (halfW + h) * view.s < RulerLeft || x - (halfW + h) * view.s > W ||
              y + (halfH + h) * view.s < RulerTop || y - (halfH + h) * view.s > H) continue;
          list.push({ c: c, x: sx, y: sy });
        }
      });
    });
    return list;
  }
  function paint(shapes) {
    for (var i = 0; i < shapes.length; i++) {
      var s = shapes[i];
      if (s.fill) { ctx.fillStyle = s.fill; ctx.fill(s.path); }
      if (s.stroke) { ctx.strokeStyle = s.stroke; ctx.lineWidth = s.width; ctx.stroke(s.path); }
    }
  }
  function at(x, y) {
    ctx.setTransform(dpr * view.s, 0, 0, dpr * view.s, dpr * (view.x + (x + 0.5) * view.s),
                     dpr * (view.y + (y + 0.5) * view.s));
  }
  function bitmapReady() {
    var b = options.bitmap;
    return b && b.complete && b.naturalWidth > 0;
  }
  function draw() {
    var t0 = performance.now();
    ctx.setTransform(dpr, 0, 0, dpr, 0, 0);
    ctx.fillStyle = colours[0];
    ctx.fillRect(0, 0, W, H);
    ctx.save();
    ctx.beginPath();
    ctx.rect(RulerLeft, RulerTop, W - RulerLeft, H - RulerTop);
    ctx.clip();
    ctx.lineCap = 'square';
    ctx.lineJoin = 'miter';
    var cells = visibleCells(), count = cells.length * 48;
    var bitmap = bitmapReady() && (view.s * dpr <= 1 || count > (moving ? 1500 : 16000));
    if (bitmap) {
      ctx.imageSmoothingEnabled = view.s * dpr < 1;
      shiftsX.forEach(function (sx) {
        shiftsY.forEach(function (sy) {
          ctx.drawImage(options.bitmap, options.bitmapLeft, options.bitmapTop, map.width, map.height,
                        view.x + sx * view.s, view.y + sy * view.s, map.width * view.s, map.height * view.s);
        });
      });
    } else {
      cells.forEach(function (v) {
        for (var n = 0; n < 48; n++) {
          var i = v.c * 48 + n, l = looks[lookOf[i]];
          at(hx[i] + v.x, hy[i] + v.y);
          for (var k = 0; k < l.length; k++) paint(l[k]);
        }
      });
      ctx.strokeStyle = colours[15];
      ctx.lineWidth = 1;
      cells.forEach(function (v) {
        at(map.cells[v.c * 8 + 4] + v.x, map.cells[v.c * 8 + 5] + v.y);
        ctx.stroke(outline);
      });
      cells.forEach(function (v) {
        for (var n = 0; n < 48; n++) {
          var i = v.c * 48 + n;
          if (marks[i]) { at(hx[i] + v.x, hy[i] + v.y); paint(markLooks[marks[i]]); }
        }
      });
    }
    if (options.overlay)
      shiftsX.forEach(function (sx) {
        shiftsY.forEach(function (sy) { shift = { x: sx, y: sy }; options.overlay(api); });
      });
    shift = { x: 0, y: 0 };
    ctx.restore();
    rulers();
    var t1 = performance.now();
    frames.push({ ms: t1 - t0, at: t1, moving: moving, vectors: !bitmap, hexes: count });
    if (frames.length > 400) frames.splice(0, 200);
  }
  function rulers() {
    ctx.setTransform(dpr, 0, 0, dpr, 0, 0);
    ctx.fillStyle = colours[0];
    ctx.fillRect(0, 0, W, RulerTop);
    ctx.fillRect(0, 0, RulerLeft, H);
    ctx.fillStyle = colours[14];
    ctx.font = 'bold 12px system-ui, sans-serif';
    ctx.textAlign = 'center';
    ctx.textBaseline = 'middle';
    // Each column's GX above it; each row's GY of the column nearest the
    // left edge beside it.
    var first = null;
    shiftsX.forEach(function (sx) {
      for (var col = 0; col < columns; col++) {
        var c = col * rows, x = view.x + (map.cells[c * 8 + 4] + sx + 0.5) * view.s;
        if (x < RulerLeft + 6 || x > W - 6) continue;
        ctx.fillText(String(map.cells[c * 8]), x, RulerTop / 2);
        if (x - halfW * view.s * 0.5 >= RulerLeft && (!first || x < first.x)) first = { col: col, x: x };
      }
    });
    if (!first) return;
    shiftsY.forEach(function (sy) {
      for (var r = 0; r < rows; r++) {
        var cell = first.col * rows + r, y = view.y + (map.cells[cell * 8 + 5] + sy + 0.5) * view.s;
        if (y < RulerTop + 6 || y > H - 6) continue;
        ctx.fillText(String(map.cells[cell * 8 + 1]), RulerLeft / 2, y);
      }
    });
  }
  function clampScale(s) { return Math.min(MaxScale, Math.max(wholeScale() * 0.5, s)); }
  function wholeScale() {
    return Math.min((W - RulerLeft) / map.width, (H - RulerTop) / map.height);
  }
  function middle() { return { x: (RulerLeft + W) / 2, y: (RulerTop + H) / 2 }; }
  function zoomAt(px, py, factor) {
    var s = clampScale(view.s * factor), mx = (px - view.x) / view.s, my = (py - view.y) / view.s;
    view.s = s; view.x = px - mx * s; view.y = py - my * s;
    settle(); request();
  }
  function panBy(dx, dy) { view.x += dx; view.y += dy; settle(); request(); }
  function centreOn(mx, my, s) {
    if (s) view.s = clampScale(s);
    var m = middle();
    view.x = m.x - (mx + 0.5) * view.s; view.y = m.y - (my + 0.5) * view.s;
    request();
  }
  function fit(box, least) {
    var s = Math.min((W - RulerLeft) / (box.x2 - box.x1), (H - RulerTop) / (box.y2 - box.y1));
    if (least) s = Math.max(s, least);
    centreOn((box.x1 + box.x2) / 2, (box.y1 + box.y2) / 2, Math.min(s, MaxScale));
  }
  function hexAt(px, py) {
    var mx = (px - view.x) / view.s - 0.5, my = (py - view.y) / view.s - 0.5;
    var best = -1, bestD = Infinity;
    shiftsX.forEach(function (sx) {
      shiftsY.forEach(function (sy) {
        for (var i = 0; i < hexCount; i++) {
          var dx = hx[i] + sx - mx, dy = hy[i] + sy - my, d = dx * dx + dy * dy;
          if (d < bestD) { bestD = d; best = i; }
        }
      });
    });
    return bestD <= h * h * 0.36 ? best : -1;
  }
  // The box around small hexes, taken round the world where the map goes
  // round it: from the end of the widest gap between them.
  function around(list) {
    if (!list.length) return null;
    function span(values, period, wrap) {
      values.sort(function (a, b) { return a - b; });
      var lo = values[0], hi = values[values.length - 1];
      if (!wrap) return [lo, hi];
      var gap = period - (hi - lo), at = 0;
      for (var k = 1; k < values.length; k++)
        if (values[k] - values[k - 1] > gap) { gap = values[k] - values[k - 1]; at = k; }
      return at === 0 ? [lo, hi] : [values[at], values[at - 1] + period];
    }
    var x = span(list.map(function (i) { return hx[i]; }), L.period[0], wrapX);
    var y = span(list.map(function (i) { return hy[i]; }), L.period[1], wrapY);
    return { x1: x[0] - h / 2, x2: x[1] + h / 2, y1: y[0] - h / 2, y2: y[1] + h / 2 };
  }
  function local(e) {
    var r = canvas.getBoundingClientRect();
    return { x: e.clientX - r.left, y: e.clientY - r.top };
  }

  var pointers = new Map(), press = null;
  canvas.addEventListener('pointerdown', function (e) {
    canvas.setPointerCapture(e.pointerId);
    var p = local(e);
    pointers.set(e.pointerId, p);
    press = pointers.size === 1 ? { x: p.x, y: p.y, moved: false } : null;
  });
  canvas.addEventListener('pointermove', function (e) {
    if (!pointers.has(e.pointerId)) return;
    var p = local(e), old = pointers.get(e.pointerId);
    if (pointers.size === 1) {
      if (press && Math.abs(p.x - press.x) + Math.abs(p.y - press.y) > 6) press.moved = true;
      if (!press || press.moved) panBy(p.x - old.x, p.y - old.y);
    } else if (pointers.size === 2) {
      var other = null;
      pointers.forEach(function (q, id) { if (id !== e.pointerId) other = q; });
      var before = Math.hypot(old.x - other.x, old.y - other.y);
      var after = Math.hypot(p.x - other.x, p.y - other.y);
      var mx = (p.x + other.x) / 2, my = (p.y + other.y) / 2;
      view.x += (p.x - old.x) / 2; view.y += (p.y - old.y) / 2;
      if (before > 0) zoomAt(mx, my, after / before); else request();
    }
    pointers.set(e.pointerId, p);
  });
  function release(e) {
    if (!pointers.has(e.pointerId)) return;
    var p = local(e);
    pointers.delete(e.pointerId);
    if (press && !press.moved && pointers.size === 0 && options.onPick) options.onPick(hexAt(p.x, p.y));
    if (pointers.size === 0) press = null;
  }
  canvas.addEventListener('pointerup', release);
  canvas.addEventListener('pointercancel', function (e) { pointers.delete(e.pointerId); press = null; });
  canvas.addEventListener('wheel', function (e) {
    e.preventDefault();
    var p = local(e), step = e.deltaMode === 1 ? 0.05 : 0.0015;
    zoomAt(p.x, p.y, Math.exp(-e.deltaY * step));
  }, { passive: false });
  canvas.addEventListener('keydown', function (e) {
    var m = middle(), step = 80;
    var keys = { ArrowLeft: [step, 0], ArrowRight: [-step, 0], ArrowUp: [0, step], ArrowDown: [0, -step] };
    if (keys[e.key]) { panBy(keys[e.key][0], keys[e.key][1]); e.preventDefault(); }
    else if (e.key === '+' || e.key === '=') { zoomAt(m.x, m.y, 1.25); e.preventDefault(); }
    else if (e.key === '-') { zoomAt(m.x, m.y, 0.8); e.preventDefault(); }
  });
  if (window.ResizeObserver) new ResizeObserver(resize).observe(canvas);
  else window.addEventListener('resize', resize);
  if (options.bitmap && !bitmapReady()) options.bitmap.addEventListener('load', request);

  // The shortest way between two small hexes round the world, in small and
  // in great hexes: on the lattice of each, trying every way across the
  // world's edges.
  function latticeSteps(dx, dy, step, row, pointy) {
    var r = pointy ? dy / row : 0, q = pointy ? dx / step - r / 2 : dx / step;
    if (!pointy) r = dy / row - q / 2;
    var s = -q - r, rq = Math.round(q), rr = Math.round(r), rs = Math.round(s);
    var eq = Math.abs(rq - q), er = Math.abs(rr - r), es = Math.abs(rs - s);
    if (eq > er && eq > es) rq = -rr - rs; else if (er > es) rr = -rq - rs; else rs = -rq - rr;
    return (Math.abs(rq) + Math.abs(rr) + Math.abs(rs)) / 2;
  }
  function distance(a, b) {
    var L = map.lattice, best = { small: Infinity, great: Infinity };
    var ca = Math.floor(a / 48) * 48, cb = Math.floor(b / 48) * 48;
    for (var kx = -1; kx <= 1; kx++)
      for (var ky = -1; ky <= 1; ky++) {
        var sx = kx * L.period[0], sy = ky * L.period[1];
        best.small = Math.min(best.small, latticeSteps(wx[b] - wx[a] + sx, wy[b] - wy[a] + sy, L.small[0], L.small[1], true));
        var gx = map.cells[(cb / 48) * 8 + 6] - map.cells[(ca / 48) * 8 + 6] + sx;
        var gy = map.cells[(cb / 48) * 8 + 7] - map.cells[(ca / 48) * 8 + 7] + sy;
        best.great = Math.min(best.great, latticeSteps(gx, gy, L.great[0], L.great[1], false));
      }
    return best;
  }

  var api = {
    hexCount: hexCount, cellCount: cellCount, frames: frames, lookOf: lookOf, marks: marks,
    partNames: function (i) { return map.looks[lookOf[i]].map(function (k) { return partNames[k]; }); },
    cell: function (i) { var c = Math.floor(i / 48); return { gx: map.cells[c * 8], gy: map.cells[c * 8 + 1], n: i % 48 + 1 }; },
    indexOf: function (gx, gy, n) {
      for (var c = 0; c < cellCount; c++)
        if (map.cells[c * 8] === gx && map.cells[c * 8 + 1] === gy) return c * 48 + (n || 24) - 1;
      return -1;
    },
    centre: function (i) { return { x: hx[i], y: hy[i] }; },
    toScreen: function (i) {
      var r = canvas.getBoundingClientRect();
      return { x: r.left + view.x + (hx[i] + 0.5) * view.s, y: r.top + view.y + (hy[i] + 0.5) * view.s };
    },
    view: function () { return { s: view.s, x: view.x, y: view.y, width: W, height: H, left: RulerLeft, top: RulerTop }; },
    request: request, zoomAt: zoomAt, panBy: panBy, centreOn: centreOn, fit: fit, middle: middle,
    wholeScale: wholeScale, distance: distance, resize: resize,
    zoomBy: function (f) { var m = middle(); zoomAt(m.x, m.y, f); },
    setScale: function (s) { var m = middle(); zoomAt(m.x, m.y, s / view.s); },
    // In the overlay: a small hex's outline and a line between two.
    around: around,
    ring: function (i, colour, width) {
      at(hx[i] + shift.x, hy[i] + shift.y);
      ctx.strokeStyle = colour; ctx.lineWidth = width / view.s; ctx.stroke(smallOutline);
    },
    line: function (a, b, colour, width) {
      ctx.setTransform(dpr, 0, 0, dpr, 0, 0);
      ctx.strokeStyle = colour; ctx.lineWidth = width;
      ctx.beginPath();
      ctx.moveTo(view.x + (hx[a] + shift.x + 0.5) * view.s, view.y + (hy[a] + shift.y + 0.5) * view.s);
      ctx.lineTo(view.x + (hx[b] + shift.x + 0.5) * view.s, view.y + (hy[b] + shift.y + 0.5) * view.s);
      ctx.stroke();
    }
  };
  resize();
  return api;
};
// What the pages' own scripts share with the viewer: a list of values
// given as runs (value, count, value, count, ...) spelled out to n
// entries, and the names of a small hex's sides 0..5 by direction.
TarchartMap.runs = function (list, n) {
  var out = new Int32Array(n), at = 0;
  for (var r = 0; r + 1 < list.length; r += 2)
    for (var c = 0; c < list[r + 1] && at < n; c++) out[at++] = list[r];
  return out;
};
TarchartMap.SIDES = ['S\u00fcdwest', 'West', 'Nordwest', 'Nordost', 'Ost', 'S\u00fcdost'];
)js";
}

namespace {

// The order of the setup matters. The map's view is shown and given its height before TarchartMap
// is called, because the viewer measures the canvas at once and home needs that size to fit the
// land. The run list of turns last seen is unpacked after that, as it needs the viewer's hexCount,
// and readable must be set before home uses it. The overlay can be handed over early since the
// first draw waits for an animation frame. The attribute data-bereit is set last, so it appears
// only when the whole setup has run through.
constexpr std::string_view PlayerPart = R"js(
(function () {
  'use strict';
  var data = JSON.parse(document.getElementById('daten').textContent);
  var frame = document.getElementById('rahmen'), img = document.getElementById('bild');
  var view = document.getElementById('ansicht'), canvas = document.getElementById('leinwand');
  var panel = document.getElementById('feld'), inner = document.getElementById('feld-inhalt');
  var tools = document.getElementById('werkzeuge');
  tools.hidden = false; view.hidden = false; frame.hidden = true; panel.hidden = false;
  var phone = window.matchMedia('(max-width: 700px)');
  var summary = document.getElementById('kurz');
  if (phone.matches && summary && summary.tagName === 'DETAILS') summary.open = false;
  // The map fills the first screen below the tools.
  view.style.height = Math.max(280, Math.floor(window.innerHeight - view.getBoundingClientRect().top -
    window.scrollY - 8)) + 'px';
  function openPanel(open) { panel.classList.toggle('zu', !open && phone.matches); }
  openPanel(false);
  var SIDES = TarchartMap.SIDES;
  var chosen = -1, measuring = false, measure = [], showChanges = true, chosenRow = null;
  var changed = data.changed;
  var placeAt = {};
  data.places.forEach(function (p) { if (p[0] >= 0) placeAt[p[0]] = p; });
  var map = TarchartMap(canvas, data.map, {
    bitmap: img, bitmapLeft: data.picture.map_left, bitmapTop: data.picture.map_top,
    overlay: overlay, onPick: pick
  });
  var seen = TarchartMap.runs(data.seen, map.hexCount);

  function overlay(m) {
    if (showChanges) changed.forEach(function (i) { m.ring(i, '#55ffff', 3); });
    if (measure.length === 2) m.line(measure[0], measure[1], '#ffff55', 3);
    measure.forEach(function (i) { m.ring(i, '#ffff55', 3); });
    if (chosen >= 0) m.ring(chosen, '#ff55ff', 4);
  }
  function position(i) { var c = map.cell(i); return c.gx + '/' + c.gy + ':' + c.n; }
  function owner(letter) { return letter && letter !== ' ' ? 'Reich ' + letter : 'niemand'; }
  function line(dl, name, value) {
    var dt = document.createElement('dt'), dd = document.createElement('dd');
    dt.textContent = name; dd.textContent = value;
    dl.appendChild(dt); dl.appendChild(dd);
  }
  function describe(i) {
    var d = { terrain: 0, waste: false, hatched: false, mine: 0, owner: '', walls: [], roads: [], rivers: [] };
    map.partNames(i).forEach(function (name) {
      var n = Number(name.slice(1));
      switch (name[0]) {
        case 't': d.terrain = n; break;
        case 'x': d.waste = true; break;
        case 'h': d.hatched = true; break;
        case 'm': d.mine = n; break;
        case 'o': d.owner = String.fromCharCode(n); break;
        case 'w': d.walls.push(SIDES[n]); break;
        case 's': d.roads.push(SIDES[n]); break;
        case 'r': d.rivers.push(SIDES[n]); break;
      }
    });
    return d;
  }
  function show(i) {
    chosen = i;
    var dl = document.createElement('dl'), d = describe(i);
    line(dl, 'Position', position(i));
    if (d.hatched) {
      line(dl, 'Gel\u00e4nde', 'unerforscht');
    } else {
      line(dl, 'Gel\u00e4nde', data.terrains[d.terrain | (d.waste ? data.waste_mark : 0)] || '?');
      line(dl, 'Besitzer', owner(d.owner));
      var p = placeAt[i];
      line(dl, 'Ort', p ? p[2] + ' \u201e' + p[3] + '\u201c (Nr. ' + p[1] + (p[4] ? ', Reich ' + p[4] : '') + ')' : 'keiner');
      line(dl, 'Mine', d.mine ? (data.mine_kinds[d.mine] || '?') : 'keine');
      line(dl, 'W\u00e4lle', d.walls.join(', ') || 'keine');
      line(dl, 'Stra\u00dfen', d.roads.join(', ') || 'keine');
      line(dl, 'Fl\u00fcsse', d.rivers.join(', ') || 'keine');
      var s = seen[i];
      line(dl, 'Zuletzt gesehen', s === data.turn ? 'jetzt' : s > 0 ? 'Zug ' + s : '\u2013');
      var mark = map.marks[i];
      if (mark === 3) line(dl, 'Herkunft', 'von der Karte eines Verb\u00fcndeten');
      else if (mark) line(dl, 'Herkunft', 'aus der Erinnerung');
      if (changed.indexOf(i) >= 0) line(dl, 'Ge\u00e4ndert', 'seit der letzten Karte');
    }
    inner.replaceChildren(dl);
    openPanel(true);
    map.request();
  }
  function pick(i) {
    if (i < 0) return;
    if (measuring) {
      if (measure.length === 2) measure = [];
      measure.push(i);
      if (measure.length === 2) {
        var d = map.distance(measure[0], measure[1]);
        var p = document.createElement('p');
        p.id = 'entfernung';
        p.textContent = 'Von ' + position(measure[0]) + ' nach ' + position(measure[1]) + ': ' +
          d.small + (d.small === 1 ? ' Kleinfeld, ' : ' Kleinfelder, ') + d.great +
          (d.great === 1 ? ' Gro\u00dffeld' : ' Gro\u00dffelder') + ' (der k\u00fcrzeste Weg rund um die Welt)';
        inner.replaceChildren(p);
        openPanel(true);
      } else {
        inner.textContent = 'Messen: ' + position(i) + ' \u2013 ein zweiter Klick gibt die Entfernung.';
        openPanel(true);
      }
      map.request();
      return;
    }
    show(i);
  }
  function parse(text) {
    var m = /^(\d+)\/(\d+)(?::(\d+))?$/.exec(text || '');
    return m ? map.indexOf(Number(m[1]), Number(m[2]), m[3] ? Number(m[3]) : 0) : -1;
  }
  function go(i, exact) {
    if (i < 0) return;
    document.getElementById('karte').scrollIntoView({ block: 'start' });
    var c = map.centre(i);
    map.centreOn(c.x, c.y, Math.max(map.view().s, readable));
    if (exact) show(i); else map.request();
  }

  // The first view: his own land, whole where it fits and readable, else
  // what he explored.
  var own = 'o' + data.kennung.charCodeAt(0), ownHexes = [], knownHexes = [];
  for (var i = 0; i < map.hexCount; i++) {
    var names = map.partNames(i);
    if (names.indexOf('h') < 0) knownHexes.push(i);
    if (names.indexOf(own) >= 0) ownHexes.push(i);
  }
  var box = map.around(ownHexes), explored = map.around(knownHexes);
  var readable = 11 / data.map.letter_height;
  function home() {
    var b = box || explored;
    if (b) map.fit(b, readable); else map.fit({ x1: 0, y1: 0, x2: data.map.width, y2: data.map.height });
  }
  home();

  // "+" and "-" zoom around the view's centre, or around the chosen small
  // hex while it is in view, so that it stays where it is.
  function zoomButton(factor) {
    var r = canvas.getBoundingClientRect(), v = map.view(), m = map.middle();
    if (chosen >= 0) {
      var p = map.toScreen(chosen), x = p.x - r.left, y = p.y - r.top;
      if (x >= v.left && y >= v.top && x <= v.width && y <= v.height) m = { x: x, y: y };
    }
    map.zoomAt(m.x, m.y, factor);
  }
  document.getElementById('groesser').addEventListener('click', function () { zoomButton(1.25); });
  document.getElementById('kleiner').addEventListener('click', function () { zoomButton(0.8); });
  document.getElementById('eins').addEventListener('click', function () { map.setScale(1); });
  document.getElementById('ganz').addEventListener('click', function () {
    map.fit({ x1: 0, y1: 0, x2: data.map.width, y2: data.map.height });
  });
  document.getElementById('heimat').addEventListener('click', home);
  var measureButton = document.getElementById('messen');
  measureButton.addEventListener('click', function () {
    measuring = !measuring; measure = [];
    measureButton.setAttribute('aria-pressed', String(measuring));
    inner.textContent = measuring ? 'Messen: zwei Kleinfelder anklicken.' : '';
    openPanel(measuring);
    map.request();
  });
  document.getElementById('zeige-aenderungen').addEventListener('change', function (e) {
    showChanges = e.target.checked; map.request();
  });
  document.getElementById('feld-zu').addEventListener('click', function () {
    chosen = -1; inner.textContent = ''; openPanel(false); map.request();
  });

  function go_row(row) {
    if (chosenRow) chosenRow.classList.remove('gewaehlt');
    chosenRow = row;
    row.classList.add('gewaehlt');
    go(parse(row.getAttribute('data-at')), true);
  }
  Array.prototype.forEach.call(document.querySelectorAll('tr[data-at]'), function (row) {
    row.tabIndex = 0;
    row.addEventListener('click', function () { go_row(row); });
    row.addEventListener('keydown', function (e) { if (e.key === 'Enter') go_row(row); });
  });
  Array.prototype.forEach.call(document.querySelectorAll('a.ort'), function (a) {
    a.addEventListener('click', function (e) {
      var at = a.getAttribute('data-at'), i = parse(at);
      if (i < 0) return;
      e.preventDefault();
      go(i, at.indexOf(':') >= 0);
    });
  });

  // Finding a place as he types: by number, or by name with the umlauts
  // and ß folded either way.
  function fold(text, short) {
    text = text.toLowerCase();
    return short ? text.replace(/\u00e4/g, 'a').replace(/\u00f6/g, 'o').replace(/\u00fc/g, 'u').replace(/\u00df/g, 'ss')
                 : text.replace(/\u00e4/g, 'ae').replace(/\u00f6/g, 'oe').replace(/\u00fc/g, 'ue').replace(/\u00df/g, 'ss');
  }
  var search = document.getElementById('suche'), hits = document.getElementById('treffer');
  function found(query) {
    var q = query.trim();
    if (!q) return [];
    return data.places.filter(function (p) {
      if (p[0] < 0) return false;
      if (/^\d+$/.test(q)) return String(p[1]) === q;
      return fold(p[3]).indexOf(fold(q)) >= 0 || fold(p[3], true).indexOf(fold(q, true)) >= 0;
    }).slice(0, 8);
  }
  function choose(p) { hits.replaceChildren(); search.value = p[3]; go(p[0], true); }
  search.addEventListener('input', function () {
    hits.replaceChildren.apply(hits, found(search.value).map(function (p) {
      var b = document.createElement('button');
      b.type = 'button';
      b.textContent = p[2] + ' \u201e' + p[3] + '\u201c \u00b7 ' + position(p[0]);
      b.addEventListener('click', function () { choose(p); });
      return b;
    }));
  });
  search.addEventListener('keydown', function (e) {
    if (e.key !== 'Enter') return;
    var list = found(search.value);
    if (list.length) { e.preventDefault(); choose(list[0]); }
  });

  // The legend's samples, drawn as the map draws.
  var samples = document.getElementById('muster'), ratio = window.devicePixelRatio || 1;
  samples.replaceChildren.apply(samples, data.legend.map(function (entry) {
    var li = document.createElement('li'), c = document.createElement('canvas'), g = c.getContext('2d');
    c.width = c.height = Math.round(28 * ratio);
    g.setTransform(ratio * 1.5, 0, 0, ratio * 1.5, ratio * 14.75, ratio * 14.75);
    g.lineCap = 'square';
    entry[1].forEach(function (s) {
      var p = new Path2D(s[0]);
      if (s[1] >= 0) { g.fillStyle = data.map.colours[s[1]]; g.fill(p); }
      if (s[2] >= 0) { g.strokeStyle = data.map.colours[s[2]]; g.lineWidth = s[3]; g.stroke(p); }
    });
    var name = document.createElement('span');
    name.textContent = entry[0];
    li.appendChild(c); li.appendChild(name);
    return li;
  }));
  samples.hidden = false;

  window.karte = map;
  map.go = function (text) { go(parse(text), text.indexOf(':') >= 0); };
  map.chosen = function () { return chosen; };
  document.documentElement.setAttribute('data-bereit', 'ja');
})();
)js";

}  // namespace

// Joins the viewer and the page's own part into one script. It has to run after the elements it
// looks up by id are in the document, as the page's part fetches them immediately, among them the
// element "daten" with the JSON text. Every call returns a view of the same stored text, so
// callers may keep it while the program runs but must not use it once static objects are being
// destroyed.
std::string_view PlayerPageScript() {
  // The viewer comes first because the page's part calls TarchartMap and reads TarchartMap.SIDES
  // as soon as it runs. The text is joined on the first call alone, and C++ guarantees that this
  // initialisation happens once even if several threads arrive together.
  static const std::string script = std::string(MapViewScript()) + std::string(PlayerPart);
  // The string turns into a view without being copied, which is why it has to be static: a view of
  // an ordinary local would dangle after the return.
  return script;
}

}  // namespace report
