/*
 * Supplies the script that marks one turn's section as active at a time. Buttons, slider and keys
 * all go through show, which clamps the index, so a step past either end stays on the end turn.
 * Without sections it returns early and the slider bar stays hidden.
 */
#include "report/chronicle_script.h"

namespace report {

std::string_view ChronicleScript() {
  // The ids and classes looked up here must match those ChroniclePage writes. The slider's value
  // is an index into the sections; data-turn supplies the number displayed.
  return R"js(
(function () {
  'use strict';
  var turns = Array.prototype.slice.call(document.querySelectorAll('#zuege .zug'));
  var slider = document.getElementById('regler');
  var name = document.getElementById('zug-name');
  if (!turns.length) return;
  document.getElementById('regler-leiste').hidden = false;
  document.body.classList.add('mit-regler');
  function show(i) {
    i = Math.max(0, Math.min(turns.length - 1, i));
    turns.forEach(function (t, k) { t.classList.toggle('aktiv', k === i); });
    slider.value = String(i);
    name.textContent = 'Zug ' + turns[i].getAttribute('data-turn');
  }
  slider.addEventListener('input', function () { show(Number(slider.value)); });
  document.getElementById('zurueck').addEventListener('click', function () {
    show(Number(slider.value) - 1);
  });
  document.getElementById('vor').addEventListener('click', function () {
    show(Number(slider.value) + 1);
  });
  document.addEventListener('keydown', function (e) {
    if (e.altKey || e.ctrlKey || e.metaKey) return;
    var i = Number(slider.value);
    var to = e.key === 'ArrowLeft' ? i - 1 : e.key === 'ArrowRight' ? i + 1 :
      e.key === 'Home' ? 0 : e.key === 'End' ? turns.length - 1 : null;
    if (to === null) return;
    e.preventDefault();
    show(to);
  });
  show(Number(slider.value));
})();
)js";
}

}  // namespace report
