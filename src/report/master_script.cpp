/*
 * Holds the behaviour of the game master's page as one JavaScript text. It first makes the table
 * of empires sortable, then chooses what the world picture does: without a picture the script
 * ends, without map data or viewer a click only toggles the picture's class, and with both the
 * viewer takes the picture's place. A pick on the map goes to show, which uses the small hex's
 * index to look it up in the page's JSON, fills the side panel and asks for a redraw with a ring
 * around the hex.
 */
#include "report/master_script.h"

namespace report {

// Sorting by a column starts descending, and a second click turns it round; the other headings
// lose their mark, so each starts afresh. The key is the first number in a cell, so "12 von 4800
// (+3)" sorts as 12, and a cell without a number makes its comparisons textual. Rows are moved by
// appendChild, not copied. In the digit strings, small hex 100 is bit 4 of digit 16, as 100 = 16 *
// 6 + 4, which must match the packing in master_map.cpp.
std::string_view MasterPageScript() {
  // The order of steps matters: the view is revealed and given its height before the map is made
  // and fitted, because a hidden element has no size. The height is 80 % of the window but at
  // least 280 pixels, so a window of 300 gives 280, not 240. The runs are unpacked only after the
  // map exists, since it supplies hexCount. A pick below 0 leaves the last choice standing. Names
  // reach the panel through textContent, so they appear as text and not as markup.
  return R"js(
(function () {
  'use strict';
  var table = document.getElementById('reiche');
  var heads = Array.prototype.slice.call(table.querySelectorAll('thead th'));
  var body = table.querySelector('tbody');
  // A cell's first number, or its text where it has none.
  function key(row, i) {
    var text = row.cells[i] ? row.cells[i].textContent : '';
    var m = text.match(/-?\d+/);
    return m ? Number(m[0]) : text;
  }
  heads.forEach(function (th, i) {
    th.tabIndex = 0;
    th.classList.add('sortierbar');
    function sort() {
      var down = th.getAttribute('aria-sort') !== 'descending';
      heads.forEach(function (h) { h.removeAttribute('aria-sort'); });
      th.setAttribute('aria-sort', down ? 'descending' : 'ascending');
      var rows = Array.prototype.slice.call(body.rows);
      rows.sort(function (a, b) {
        var x = key(a, i), y = key(b, i);
        var c = typeof x === 'number' && typeof y === 'number' ? x - y :
          String(x).localeCompare(String(y));
        return down ? -c : c;
      });
      rows.forEach(function (r) { body.appendChild(r); });
    }
    th.addEventListener('click', sort);
    th.addEventListener('keydown', function (e) {
      if (e.key === 'Enter' || e.key === ' ') { e.preventDefault(); sort(); }
    });
  });
  var frame = document.getElementById('politisch');
  var dataElement = document.getElementById('daten');
  if (!frame) return;
  if (!dataElement || !window.TarchartMap) {
    frame.addEventListener('click', function () { frame.classList.toggle('voll'); });
    return;
  }
  // The map viewer of the players' pages, over the political map.
  var data = JSON.parse(dataElement.textContent);
  var view = document.getElementById('ansicht'), canvas = document.getElementById('leinwand');
  var panel = document.getElementById('feld'), inner = document.getElementById('feld-inhalt');
  document.getElementById('werkzeuge').hidden = false;
  view.hidden = false; frame.hidden = true; panel.hidden = false;
  view.style.height = Math.max(280, Math.floor(window.innerHeight * 0.8)) + 'px';
  var DIGITS = 'ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/';
  var SIDES = TarchartMap.SIDES, runs = TarchartMap.runs;
  function bit(digits, i) {
    var d = DIGITS.indexOf(digits.charAt(Math.floor(i / 6)));
    return d >= 0 && ((d >> (i % 6)) & 1) === 1;
  }
  var chosen = -1;
  var map = TarchartMap(canvas, data.map, {
    bitmap: document.getElementById('bild'), bitmapLeft: data.picture.map_left,
    bitmapTop: data.picture.map_top, onPick: show,
    overlay: function (m) { if (chosen >= 0) m.ring(chosen, '#ff00ff', 3); }
  });
  var n = map.hexCount;
  var terrain = runs(data.terrains, n), walls = runs(data.walls, n);
  var roads = runs(data.roads, n), rivers = runs(data.rivers, n);
  var placeAt = {}, mineAt = {};
  data.places.forEach(function (p) { placeAt[p[0]] = p; });
  data.mines.forEach(function (m) { mineAt[m[0]] = m[1]; });
  function sides(bits) {
    var list = [];
    for (var k = 0; k < 6; k++) if ((bits >> k) & 1) list.push(SIDES[k]);
    return list.length ? list.join(', ') : 'keine';
  }
  function who(key, i) {
    var list = Object.keys(data[key]).filter(function (k) { return bit(data[key][k], i); });
    return list.length ? list.join(' ') : 'keines';
  }
  function show(i) {
    if (i < 0) return;
    chosen = i;
    var c = map.cell(i), owner = data.owners.charAt(i).toUpperCase(), place = placeAt[i];
    var rows = [
      ['Kleinfeld', c.gx + '/' + c.gy + ':' + c.n],
      ['Gel\u00e4nde', data.terrain_names[terrain[i]] || String(terrain[i])],
      ['Besitzer', owner === '.' || owner === '~' ? 'niemand' : owner],
      ['Ort', place ? place[2] + ' \u201e' + place[1] + '\u201c' + (place[3] ? ', ' + place[3] : '') : 'keiner'],
      ['Mine', mineAt[i] || 'keine'],
      ['W\u00e4lle', sides(walls[i])], ['Stra\u00dfen', sides(roads[i])], ['Fl\u00fcsse', sides(rivers[i])],
      ['erforscht von', who('explored', i)], ['im Blick von', who('in_sight', i)],
      ['erinnert von', who('remembered', i)]
    ];
    var dl = document.createElement('dl');
    rows.forEach(function (r) {
      var dt = document.createElement('dt'), dd = document.createElement('dd');
      dt.textContent = r[0]; dd.textContent = r[1];
      dl.appendChild(dt); dl.appendChild(dd);
    });
    inner.replaceChildren(dl);
    map.request();
  }
  function whole() { map.fit({ x1: 0, y1: 0, x2: data.map.width, y2: data.map.height }); }
  document.getElementById('kleiner').addEventListener('click', function () { map.zoomBy(1 / 1.5); });
  document.getElementById('groesser').addEventListener('click', function () { map.zoomBy(1.5); });
  document.getElementById('eins').addEventListener('click', function () { map.setScale(1); });
  document.getElementById('ganz').addEventListener('click', whole);
  map.resize();
  whole();
  window.TarchartMaster = { map: map, show: show };
})();
)js";
}

}  // namespace report
