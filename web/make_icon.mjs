// Draws the app icon at build time and writes it as PNG: a pink bar of soap with a slice
// coming off under a knife, on the game's ink-blue rounded square. Shapes are signed distances,
// sampled 4×4 per pixel for smooth edges; the PNG is written here (node's zlib only).
// Usage: node web/make_icon.mjs OUTPUT.png SIZE [--maskable]
//   --maskable: the artwork inside the middle 80 %, the square filled to the edges, as Android
//   crops it to its own shape.

import { writeFileSync } from 'node:fs';
import { deflateSync } from 'node:zlib';

const kInk = [59, 46, 92];
const kInkSoft = [115, 102, 148];
const kPink = [255, 92, 117];
const kPinkShade = [199, 48, 77];
const kCream = [255, 247, 232];
const kBlade = [226, 230, 240];
const kBladeEdge = [160, 168, 188];
const kGold = [255, 201, 51];

// Distance from p to a rounded box centred at c with half sizes h and corner radius r.
function roundedBox(x, y, cx, cy, hx, hy, r) {
  const qx = Math.abs(x - cx) - hx + r;
  const qy = Math.abs(y - cy) - hy + r;
  return Math.hypot(Math.max(qx, 0), Math.max(qy, 0)) + Math.min(Math.max(qx, qy), 0) - r;
}

// The same box turned by `angle` radians about its centre.
function turnedBox(x, y, cx, cy, hx, hy, r, angle) {
  const c = Math.cos(-angle), s = Math.sin(-angle);
  const dx = x - cx, dy = y - cy;
  return roundedBox(cx + dx * c - dy * s, cy + dx * s + dy * c, cx, cy, hx, hy, r);
}

const mix = (a, b, t) => a.map((v, i) => v + (b[i] - v) * t);

// The colour at (x, y) in the unit square (y down), with its coverage; later layers cover earlier.
function paint(x, y, maskable) {
  const layers = [];
  const corner = maskable ? 0 : 0.2;
  const square = maskable ? -1 : roundedBox(x, y, 0.5, 0.5, 0.5, 0.5, corner);
  layers.push([square, mix(kInkSoft, kInk, Math.min(1, Math.max(0, y * 1.1)))]);
  // The artwork, scaled into the safe zone for the maskable icon.
  const k = maskable ? 0.8 : 1;
  const u = (x - 0.5) / k + 0.5, v = (y - 0.5) / k + 0.5;
  const at = (d) => d * k;
  layers.push([at(roundedBox(u, v, 0.5, 0.8, 0.36, 0.05, 0.05)), [40, 30, 70]]); // shadow
  layers.push([at(roundedBox(u, v, 0.44, 0.62, 0.26, 0.16, 0.07)), kPink]); // the bar
  layers.push([at(roundedBox(u, v, 0.44, 0.71, 0.26, 0.07, 0.06)), kPinkShade]); // its side
  layers.push([at(roundedBox(u, v, 0.36, 0.55, 0.1, 0.035, 0.035)), mix(kPink, kCream, 0.55)]);
  // The slice falling off the bar's end.
  layers.push([at(turnedBox(u, v, 0.79, 0.6, 0.035, 0.15, 0.03, 0.35)), kPink]);
  layers.push([at(turnedBox(u, v, 0.81, 0.62, 0.014, 0.13, 0.014, 0.35)), kPinkShade]);
  // The knife, its tip on the bar and its gold handle up to the right, on one line.
  const angle = -0.72;
  const dx = Math.cos(angle), dy = Math.sin(angle);
  const tip = [0.47, 0.45];
  const blade = [tip[0] + dx * 0.19, tip[1] + dy * 0.19];
  const handle = [tip[0] + dx * 0.455, tip[1] + dy * 0.455];
  layers.push([at(turnedBox(u, v, blade[0], blade[1], 0.2, 0.065, 0.05, angle)), kBlade]);
  layers.push([at(turnedBox(u, v, blade[0] - dy * 0.04, blade[1] + dx * 0.04, 0.2, 0.018, 0.018,
    angle)), kBladeEdge]);
  layers.push([at(turnedBox(u, v, handle[0], handle[1], 0.085, 0.05, 0.045, angle)), kGold]);
  return layers;
}

function render(size, maskable) {
  const pixels = Buffer.alloc(size * size * 4);
  const n = 4;
  for (let py = 0; py < size; ++py) {
    for (let px = 0; px < size; ++px) {
      let r = 0, g = 0, b = 0, a = 0;
      for (let sy = 0; sy < n; ++sy) {
        for (let sx = 0; sx < n; ++sx) {
          const x = (px + (sx + 0.5) / n) / size, y = (py + (sy + 0.5) / n) / size;
          let colour = null;
          for (const [distance, c] of paint(x, y, maskable)) {
            if (distance <= 0) {
              colour = c;
            }
          }
          if (colour) {
            r += colour[0]; g += colour[1]; b += colour[2]; a += 1;
          }
        }
      }
      const i = (py * size + px) * 4;
      const samples = n * n;
      pixels[i] = a ? Math.round(r / a) : 0;
      pixels[i + 1] = a ? Math.round(g / a) : 0;
      pixels[i + 2] = a ? Math.round(b / a) : 0;
      pixels[i + 3] = Math.round((255 * a) / samples);
    }
  }
  return pixels;
}

const kCrcTable = Array.from({ length: 256 }, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; ++k) {
    c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  }
  return c >>> 0;
});

function crc32(bytes) {
  let c = 0xffffffff;
  for (const byte of bytes) {
    c = kCrcTable[(c ^ byte) & 255] ^ (c >>> 8);
  }
  return (c ^ 0xffffffff) >>> 0;
}

function chunk(type, data) {
  const length = Buffer.alloc(4);
  length.writeUInt32BE(data.length);
  const body = Buffer.concat([Buffer.from(type, 'ascii'), data]);
  const crc = Buffer.alloc(4);
  crc.writeUInt32BE(crc32(body));
  return Buffer.concat([length, body, crc]);
}

export function encodePng(size, rgba) {
  const header = Buffer.alloc(13);
  header.writeUInt32BE(size, 0);
  header.writeUInt32BE(size, 4);
  header[8] = 8; // bits per channel
  header[9] = 6; // RGBA
  const rows = Buffer.alloc(size * (size * 4 + 1));
  for (let y = 0; y < size; ++y) {
    rows[y * (size * 4 + 1)] = 0; // no filter
    rgba.copy(rows, y * (size * 4 + 1) + 1, y * size * 4, (y + 1) * size * 4);
  }
  return Buffer.concat([
    Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
    chunk('IHDR', header),
    chunk('IDAT', deflateSync(rows, { level: 9 })),
    chunk('IEND', Buffer.alloc(0)),
  ]);
}

const [output, sizeText, flag] = process.argv.slice(2);
const size = Number(sizeText);
if (!output || !(size >= 16 && size <= 1024)) {
  console.error('usage: node web/make_icon.mjs OUTPUT.png SIZE [--maskable]');
  process.exit(2);
}
writeFileSync(output, encodePng(size, render(size, flag === '--maskable')));
