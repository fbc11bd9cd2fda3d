/*
 * Hands out one constant text of CSS rules. They hang on ids, classes and attributes that the page
 * builders write, such as data-label, data-at and hidden, so a rename has to be made on both
 * sides. Shared colours are custom properties on :root, which a dark colour scheme replaces in one
 * place. General rules stand first; the large block for narrow screens and the one for print stand
 * at the end, where they override earlier rules of equal weight by coming later, so the order of
 * the blocks matters.
 */
#include "report/page_style.h"

namespace report {

// The view points at a string literal, which lives as long as the program, so callers may keep it
// without a copy. The [hidden] rule needs its !important: #werkzeuge and #muster are given a
// display of their own by id, which would otherwise show them although the page marks them hidden.
// In print #rahmen appears even when hidden, because its display:block is !important too and an id
// outweighs an attribute.
std::string_view PageStyle() {
  // The raw string ends at the bracket followed by css and a quote, so quotes inside need no
  // escaping, but that sequence must not occur in the rules. Up to 700px wide, table rows become
  // cards: thead is hidden and a cell shows its data-label before its value, so a cell without one
  // loses its column name. On wider screens #ansicht takes the smaller of 78vh and 52em: at 16px
  // type a window 1000px high gives 780px, one 1200px high stops at 832px. touch-action:none
  // leaves drags and pinches there to the page's script.
  return R"css(
[hidden]{display:none!important}
:root{color-scheme:light dark;--text:#111;--back:#fff;--soft:#333;--line:#999;--head:#eee;--pick:#e4ecff;--panel:#f8f8f8;--link:#0645ad}
@media (prefers-color-scheme:dark){:root{--text:#e8e8e8;--back:#151515;--soft:#bbb;--line:#666;--head:#2a2a2a;--pick:#203060;--panel:#222;--link:#8ab4ff}}
*{box-sizing:border-box}
body{font-family:system-ui,sans-serif;margin:0 auto;padding:.5em .8em;color:var(--text);background:var(--back);line-height:1.35;max-width:100%;overflow-wrap:anywhere}
a{color:var(--link)}
h1{font-size:1.4em;margin:.2em 0}
h2{font-size:1.15em;margin:1.2em 0 .4em}
p.kopf{margin:.2em 0 .4em;color:var(--soft)}
#kurz{margin:.2em 0 .6em}
#kurz ul{margin:.2em 0;padding-left:1.2em}
#kurz summary{cursor:pointer;min-height:32px}
table{border-collapse:collapse;margin:.3em 0 1em}
th,td{border:1px solid var(--line);padding:.15em .55em;text-align:left;vertical-align:top}
th{background:var(--head)}
td.zahl{text-align:right;font-variant-numeric:tabular-nums}
tr[data-at]{cursor:pointer}
tr[data-at]:hover,tr.gewaehlt{background:var(--pick)}
#aenderungen-text{font-family:ui-monospace,monospace;font-size:.92em;white-space:normal}
a.ort{white-space:nowrap}
#rahmen{position:relative;overflow:auto;max-height:78vh;max-width:100%;border:1px solid #666;background:#000}
#bild{display:block;max-width:none}
#werkzeuge{display:flex;flex-wrap:wrap;gap:.3em;align-items:center;margin:.3em 0}
@media (max-width:700px){#werkzeuge{gap:.2em}#werkzeuge button{padding:.2em .4em}.suche{flex:1 1 7em}#suche{width:100%}.schalter{font-size:.95em;padding:0}}
#werkzeuge button,.schalter,#suche{min-height:44px;font-size:1em}
#werkzeuge button{min-width:44px;padding:.2em .6em}
#werkzeuge button[aria-pressed=true]{outline:3px solid #0aa;background:#bff}
.schalter{display:inline-flex;align-items:center;gap:.3em;padding:0 .3em}
.schalter input{width:24px;height:24px}
.suche{position:relative;display:inline-block}
#suche{width:11em;padding:0 .4em}
#treffer{position:absolute;left:0;top:100%;z-index:5;display:flex;flex-direction:column;min-width:100%;background:var(--panel);border:1px solid var(--line)}
#treffer:empty{display:none}
#treffer button{text-align:left;min-height:44px;border:0;border-bottom:1px solid var(--line);background:none;color:inherit;font:inherit}
#treffer button:focus,#treffer button:hover{background:var(--pick)}
#karte-und-feld{display:flex;gap:.6em;align-items:stretch}
#ansicht{position:relative;flex:1;min-width:0;height:min(78vh,52em);border:1px solid #666;background:#000;touch-action:none;overflow:hidden}
#leinwand{display:block;width:100%;height:100%;cursor:crosshair;outline:none}
#leinwand:focus-visible{box-shadow:inset 0 0 0 3px #0aa}
#feld{flex:0 0 19em;border:1px solid var(--line);background:var(--panel);padding:.4em .7em;overflow:auto;max-height:min(78vh,52em);position:relative}
#feld-zu{display:none}
#feld dl{margin:0;display:grid;grid-template-columns:max-content auto;gap:.1em .8em}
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
#politisch{overflow:auto;max-height:90vh;border:1px solid #666;background:#000;cursor:zoom-in}
#politisch img{display:block;max-width:100%;height:auto}
#politisch.voll{cursor:zoom-out}
#politisch.voll img{max-width:none}
th.sortierbar{cursor:pointer}
#reiche th{white-space:nowrap;overflow-wrap:normal}
th[aria-sort=descending]::after{content:" ▼"}
th[aria-sort=ascending]::after{content:" ▲"}
span.seit{color:var(--soft);font-size:.9em}
figure.diagramm{margin:.5em 0 1.5em}
figure.diagramm svg{max-width:100%;height:auto}
figure.diagramm figcaption{font-weight:bold;margin-bottom:.2em}
#muster{list-style:none;padding:0;display:grid;grid-template-columns:repeat(auto-fill,minmax(12em,1fr));gap:.2em .8em}
#muster li{display:flex;align-items:center;gap:.4em}
#muster canvas{width:28px;height:28px;background:#000;flex:none}
@media (max-width:700px){
  body{padding:.4em}
  #karte-und-feld{display:block}
  #ansicht{height:70vh}
  #feld{position:fixed;left:0;right:0;bottom:0;max-height:42vh;z-index:10;border-width:2px 0 0;box-shadow:0 -2px 8px #0006;padding-right:3em}
  #feld.zu{display:none}
  #feld-zu{display:block;position:absolute;right:.2em;top:.2em;min-width:44px;min-height:44px;font-size:1.3em}
  table,thead,tbody,tfoot,tr,th,td{display:block}
  thead{display:none}
  tr{border:1px solid var(--line);margin:.3em 0;padding:.2em .4em}
  td,th{border:0;padding:.05em 0}
  td[data-label]::before{content:attr(data-label) ": ";font-weight:bold}
  td.zahl{text-align:left}
  tr[data-at]{min-height:44px}
}
@media print{
  #werkzeuge,#feld,#ansicht{display:none!important}
  #rahmen{display:block!important;max-height:none;overflow:visible;border:0;background:none}
  #bild{max-width:100%!important;width:auto!important;height:auto!important}
  table,img,figure{break-inside:avoid}
  #regler-leiste{display:none!important}
  .mit-regler .zug{display:block}
  h2{break-after:avoid}
  body{margin:0;color:#000;background:#fff}
}
)css";
}

}  // namespace report
