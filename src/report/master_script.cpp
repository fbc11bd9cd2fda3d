#include "report/master_script.h"

namespace report {

std::string_view MasterPageScript() {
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
  var map = document.getElementById('politisch');
  if (map) {
    map.addEventListener('click', function () { map.classList.toggle('voll'); });
  }
})();
)js";
}

}  // namespace report
