#include "report/page_style.h"

namespace report {

std::string_view PageStyle() {
  return R"css(
[hidden]{display:none!important}
body{font-family:system-ui,sans-serif;margin:1em;color:#111;background:#fff;line-height:1.35}
h1{font-size:1.5em;margin:.2em 0}
h2{font-size:1.15em;margin:1.2em 0 .4em}
p.kopf{margin:.2em 0 1em;color:#333}
table{border-collapse:collapse;margin:.3em 0 1em}
th,td{border:1px solid #999;padding:.15em .55em;text-align:left;vertical-align:top}
th{background:#eee}
td.zahl{text-align:right;font-variant-numeric:tabular-nums}
tr[data-hex]{cursor:pointer}
tr[data-hex]:hover,tr.gewaehlt{background:#e4ecff}
#rahmen{position:relative;overflow:auto;max-height:78vh;max-width:100%;border:1px solid #666;background:#000}
#bild{display:block;image-rendering:pixelated;cursor:crosshair;max-width:none}
#marke{position:absolute;border:3px solid #f0f;border-radius:50%;pointer-events:none;box-sizing:border-box}
#werkzeuge{margin:.4em 0}
#werkzeuge button{font-size:1.1em;min-width:2.4em;padding:.2em .5em;margin-right:.3em}
#feld{border:1px solid #999;background:#f8f8f8;padding:.4em .7em;margin:.5em 0;min-height:2.5em}
#feld dl{margin:0;display:grid;grid-template-columns:max-content auto;gap:.1em 1em}
#feld dt{font-weight:bold}
#feld dd{margin:0}
.leer{color:#666;font-style:italic}
p.hinweis{background:#fff6d5;border-left:4px solid #c90;padding:.3em .6em}
.zug{margin:.5em 0 1.5em}
.zug h3{margin:.3em 0}
.mit-regler .zug{display:none}
.mit-regler .zug.aktiv{display:block}
img.karte{display:block;max-width:100%;height:auto;image-rendering:pixelated;border:1px solid #666}
#regler-leiste{position:sticky;top:0;background:#fff;padding:.3em 0;z-index:1}
#regler{width:min(40em,70vw);vertical-align:middle}
#regler-leiste button{font-size:1.1em;min-width:2.4em}
#zug-name{font-weight:bold;margin-left:.5em}
figure.diagramm{margin:.5em 0 1.5em}
figure.diagramm svg{max-width:100%;height:auto}
figure.diagramm figcaption{font-weight:bold;margin-bottom:.2em}
@media print{
  #werkzeuge,#feld,#marke{display:none!important}
  #rahmen{max-height:none;overflow:visible;border:0;background:none}
  #bild{max-width:100%!important;width:auto!important;height:auto!important}
  table,img,figure{break-inside:avoid}
  #regler-leiste{display:none!important}
  .mit-regler .zug{display:block}
  h2{break-after:avoid}
  body{margin:0}
}
)css";
}

std::string_view PlayerPageScript() {
  return R"js(
(function () {
  'use strict';
  var data = JSON.parse(document.getElementById('daten').textContent);
  var col = {};
  data.hex_fields.forEach(function (name, i) { col[name] = i; });
  var img = document.getElementById('bild');
  var frame = document.getElementById('rahmen');
  var mark = document.getElementById('marke');
  var out = document.getElementById('feld');
  var zoom = 1, chosen = null, chosenRow = null;
  document.getElementById('werkzeuge').hidden = false;
  out.hidden = false;

  function sides(bits) {
    var list = [];
    for (var k = 0; k < 6; k++) if ((bits >> k) & 1) list.push(String(k));
    return list.length ? 'Seiten ' + list.join(', ') : 'keine';
  }
  function position(h) {
    return h[col.gx] + '/' + h[col.gy] + ':' + h[col.n];
  }
  function line(dl, name, value) {
    var dt = document.createElement('dt'), dd = document.createElement('dd');
    dt.textContent = name;
    dd.textContent = value;
    dl.appendChild(dt);
    dl.appendChild(dd);
  }
  function show(h) {
    chosen = h;
    var dl = document.createElement('dl');
    line(dl, 'Position', position(h));
    line(dl, 'Gel\u00e4nde', data.terrains[h[col.terrain]] || '?');
    line(dl, 'Besitzer', h[col.owner] ? 'Reich ' + h[col.owner] : 'niemand');
    var p = h[col.place] >= 0 ? data.places[h[col.place]] : null;
    line(dl, 'Ort', p ? p.kind + ' \u201e' + p.name + '\u201c' +
         (p.owner ? ' (Reich ' + p.owner + ')' : '') : 'keiner');
    var m = h[col.mine];
    line(dl, 'Mine', m >= 0 ? (data.mine_kinds[m] || '?') : 'keine');
    line(dl, 'W\u00e4lle', sides(h[col.walls]));
    line(dl, 'Stra\u00dfen', sides(h[col.roads]));
    line(dl, 'Fl\u00fcsse', sides(h[col.rivers]));
    if (col.seen !== undefined)
      line(dl, 'Zuletzt gesehen', h[col.seen] > 0 ? 'Zug ' + h[col.seen] : 'nie');
    out.replaceChildren(dl);
    place();
  }
  function place() {
    if (!chosen || chosen[col.x] < 0 || !img.naturalWidth) { mark.hidden = true; return; }
    var s = img.clientWidth / img.naturalWidth, r = data.picture.hex_size * s * 0.75;
    mark.style.width = mark.style.height = (2 * r) + 'px';
    mark.style.left = (img.offsetLeft + chosen[col.x] * s - r) + 'px';
    mark.style.top = (img.offsetTop + chosen[col.y] * s - r) + 'px';
    mark.hidden = false;
  }
  function hexAt(x, y) {
    var best = null, bestD = Infinity, reach = data.picture.hex_size * 0.6;
    data.hexes.forEach(function (h) {
      if (h[col.x] < 0) return;
      var dx = h[col.x] - x, dy = h[col.y] - y, d = dx * dx + dy * dy;
      if (d < bestD) { bestD = d; best = h; }
    });
    return bestD <= reach * reach ? best : null;
  }
  function setZoom(z) {
    zoom = Math.min(6, Math.max(0.25, z));
    img.style.width = Math.round(img.naturalWidth * zoom) + 'px';
    img.style.height = 'auto';
    place();
  }
  img.addEventListener('click', function (e) {
    var r = img.getBoundingClientRect(), s = img.naturalWidth / r.width;
    var h = hexAt((e.clientX - r.left) * s, (e.clientY - r.top) * s);
    if (h) show(h);
  });
  document.getElementById('groesser').addEventListener('click', function () { setZoom(zoom * 1.5); });
  document.getElementById('kleiner').addEventListener('click', function () { setZoom(zoom / 1.5); });
  document.getElementById('eins').addEventListener('click', function () { setZoom(1); });
  Array.prototype.forEach.call(document.querySelectorAll('tr[data-hex]'), function (row) {
    row.tabIndex = 0;
    function go() {
      var h = data.hexes[Number(row.getAttribute('data-hex'))];
      if (!h) return;
      if (chosenRow) chosenRow.classList.remove('gewaehlt');
      chosenRow = row;
      row.classList.add('gewaehlt');
      show(h);
      frame.scrollIntoView({block: 'start', behavior: 'smooth'});
      if (!mark.hidden)
        frame.scrollTo({left: mark.offsetLeft - frame.clientWidth / 2,
                        top: mark.offsetTop - frame.clientHeight / 2});
    }
    row.addEventListener('click', go);
    row.addEventListener('keydown', function (e) { if (e.key === 'Enter') go(); });
  });
  window.addEventListener('resize', place);
  if (img.complete) setZoom(1); else img.addEventListener('load', function () { setZoom(1); });
})();
)js";
}

}  // namespace report
