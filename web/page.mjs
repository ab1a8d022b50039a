// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The page: the window's controls wired to the engine. Every spelling,
// reading and drawing happens in the engine; this only moves texts around.
import VelkaroEngine from '../build-web/velkaro-engine.mjs';

// The page as one file holds the engine's WebAssembly, compressed; the browser unpacks it.
async function inlinedWasm() {
  const packed = document.getElementById('engine-wasm');
  if (!packed) return undefined;
  // A data: address decodes the base64 natively, straight into the unpacking stream.
  const response = await fetch(`data:application/gzip;base64,${packed.textContent}`);
  const stream = response.body.pipeThrough(new DecompressionStream('gzip'));
  return new Uint8Array(await new Response(stream).arrayBuffer());
}

const wasmBinary = await inlinedWasm();
const engine = await VelkaroEngine(wasmBinary ? { wasmBinary } : {});
const call = (name, result, ...args) => engine.ccall(name, result, args.map((a) => typeof a === 'string' ? 'string' : 'number'), args);
const $ = (id) => document.getElementById(id);

// In the settings file's order: bit i of the engine's switch set.
const switches = ['cbShort', 'cbToldo', 'cbQuaine', 'cbYunque', 'cbAr', 'cbHiFirst'].map($);
const ratio = window.devicePixelRatio >= 2 ? 2 : 1;
const stored = 'velkaro';

async function loadStrips() {
  for (const [base12, marked, name] of [[0, 0, 'glyphs'], [0, 1, 'glyphs10'], [1, 1, 'glyphs12'], [1, 0, 'glyphs']]) {
    const img = $(`strip-${name}${ratio === 2 ? '-2x' : ''}`);
    await img.decode();
    const canvas = new OffscreenCanvas(img.naturalWidth, img.naturalHeight);
    const context = canvas.getContext('2d');
    context.drawImage(img, 0, 0);
    const { data, width, height } = context.getImageData(0, 0, img.naturalWidth, img.naturalHeight);
    engine.HEAPU8.set(data, call('velkaro_strip_room', 'number', width, height));
    call('velkaro_take_strip', null, ratio, base12, marked, width, height);
  }
}

const canvas = $('imgNumber');
canvas.width = call('velkaro_picture_width', 'number', ratio);
canvas.height = call('velkaro_picture_height', 'number', ratio);
const context = canvas.getContext('2d');
let shown = { digits: '1', base12: true, marked: true };

function showQuenya() {
  const base12 = $('rb12').checked;
  const marked = $('cbDiacritics').checked;
  const typed = $('edNumber').value;
  const field = call('velkaro_number_field', 'string', typed);
  $('edNumber').value = field;
  $('edNumber').title = call('velkaro_number_readable', 'number', typed)
    ? 'decimal, or hexadecimal after $ or 0x' : 'not a whole number from −2147483648 to 2147483647';
  const n = Number(field);
  const digits = call('velkaro_digits', 'string', n, base12 ? 1 : 0);
  const bits = switches.reduce((set, box, i) => set | (box.checked ? 1 << i : 0), 0);
  $('lbBase').textContent = digits;
  $('lbBase').title = `${digits} in base ${base12 ? 12 : 10} = ${call('velkaro_place_values', 'string', digits, base12 ? 1 : 0)}`;
  $('lbQuenya').textContent = call('velkaro_words', 'string', n, base12 ? 1 : 0, bits);
  shown = { digits, base12, marked };
  const pixels = call('velkaro_draw', 'number', digits, base12 ? 1 : 0, marked ? 1 : 0, ratio);
  const image = context.createImageData(canvas.width, canvas.height);
  image.data.set(engine.HEAPU8.subarray(pixels, pixels + image.data.length));
  context.putImageData(image, 0, 0);
  save();
}

function showNumber() {
  $('lbNumber').textContent = call('velkaro_read', 'string', $('edQuenya').value);
  const unknown = call('velkaro_unknown_words', 'string', $('edQuenya').value);
  $('edQuenya').title = unknown ? `not recognised: ${unknown}` : '';
  save();
}

function save() {
  const state = { number: $('edNumber').value, words: $('edQuenya').value, base12: $('rb12').checked,
    diacritics: $('cbDiacritics').checked, switches: switches.map((box) => box.checked) };
  try { localStorage.setItem(stored, JSON.stringify(state)); } catch { /* private mode: nothing kept */ }
}

function load() {
  let state = null;
  try { state = JSON.parse(localStorage.getItem(stored)); } catch { /* unreadable: start afresh */ }
  $('edNumber').value = typeof state?.number === 'string' ? state.number : '1';
  $('edQuenya').value = typeof state?.words === 'string' ? state.words : 'minë';
  $(state?.base12 === false ? 'rb10' : 'rb12').checked = true;
  $('cbDiacritics').checked = state?.diacritics !== false;
  switches.forEach((box, i) => { box.checked = state?.switches?.[i] === true; });
}

const numberFocus = () => $('edNumber').focus();
$('btQuenya').addEventListener('click', () => { showQuenya(); numberFocus(); });
for (const box of [...switches, $('cbDiacritics'), $('rb10'), $('rb12')]) {
  box.addEventListener('change', () => { showQuenya(); numberFocus(); });
}
$('btCopy').addEventListener('click', async () => {
  await navigator.clipboard.writeText($('lbQuenya').textContent);
  numberFocus();
});
$('edNumber').addEventListener('keydown', (e) => { if (e.key === 'Enter') showQuenya(); });
$('edQuenya').addEventListener('keydown', (e) => { if (e.key === 'Enter') showNumber(); });
$('btNumber').addEventListener('click', () => { showNumber(); $('edQuenya').focus(); });
// Alt+B alone switches the base, on the release of B as the window does.
document.addEventListener('keyup', (e) => {
  if (e.code !== 'KeyB' || !e.altKey || e.shiftKey || e.ctrlKey || e.metaKey) return;
  e.preventDefault();
  $($('rb10').checked ? 'rb12' : 'rb10').checked = true;
  showQuenya();
  numberFocus();
});

// The numerals menu.
const menu = $('menu');
function openMenu(x, y) {
  menu.style.left = `${x}px`;
  menu.style.top = `${y}px`;
  menu.hidden = false;
  menu.querySelector('button').focus();
}
const closeMenu = () => { menu.hidden = true; };
canvas.addEventListener('contextmenu', (e) => { e.preventDefault(); openMenu(e.pageX, e.pageY); });
canvas.addEventListener('keydown', (e) => {
  if (e.key === 'ContextMenu' || (e.key === 'F10' && e.shiftKey)) {
    e.preventDefault();
    const box = canvas.getBoundingClientRect();
    openMenu(box.left + window.scrollX, box.bottom + window.scrollY);
  }
});
menu.addEventListener('keydown', (e) => { if (e.key === 'Escape') { closeMenu(); canvas.focus(); } });
document.addEventListener('click', (e) => { if (!menu.contains(e.target)) closeMenu(); });
const pictureBlob = () => new Promise((resolve) => canvas.toBlob(resolve, 'image/png'));
menu.addEventListener('click', async (e) => {
  const action = e.target.closest('button')?.dataset.action;
  closeMenu();
  if (action === 'copy-picture') {
    await navigator.clipboard.write([new ClipboardItem({ 'image/png': pictureBlob() })]);
  } else if (action === 'save-picture') {
    const link = document.createElement('a');
    link.href = URL.createObjectURL(await pictureBlob());
    link.download = `velkaro-${shown.digits}-base${shown.base12 ? 12 : 10}.png`;
    link.click();
    URL.revokeObjectURL(link.href);
  } else if (action === 'copy-text') {
    await navigator.clipboard.writeText(call('velkaro_numerals_text', 'string', shown.digits, shown.base12 ? 1 : 0, shown.marked ? 1 : 0));
  }
  canvas.focus();
});

load();
await loadStrips();
showQuenya();
showNumber();
numberFocus();
performance.mark('velkaro-ready');
document.documentElement.dataset.ready = 'true';
