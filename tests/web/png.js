'use strict';
// Reads the PNG pictures the game and its goldens are (8-bit grey, grey+alpha, RGB or RGBA, not
// interlaced) into RGBA, and compares two the way the native golden check does: a pixel differs
// when one channel differs by more than `channel`; a picture passes while the share of differing
// pixels stays at most `maxDifferingShare`.
const zlib = require('node:zlib');

const SIGNATURE = Buffer.from([137, 80, 78, 71, 13, 10, 26, 10]);
const CHANNELS = {0: 1, 2: 3, 4: 2, 6: 4};

function decodePng(bytes, name = 'picture') {
  if (bytes.length < 8 || !bytes.subarray(0, 8).equals(SIGNATURE)) throw new Error(`${name}: not a PNG file`);
  let at = 8;
  let header = null;
  const data = [];
  while (at + 8 <= bytes.length) {
    const length = bytes.readUInt32BE(at);
    const type = bytes.toString('latin1', at + 4, at + 8);
    if (at + 12 + length > bytes.length) throw new Error(`${name}: chunk ${type} runs past the end`);
    const body = bytes.subarray(at + 8, at + 8 + length);
    if (type === 'IHDR') {
      header = {
        width: body.readUInt32BE(0),
        height: body.readUInt32BE(4),
        depth: body[8],
        colour: body[9],
        interlace: body[12],
      };
    } else if (type === 'IDAT') {
      data.push(body);
    } else if (type === 'IEND') {
      break;
    }
    at += 12 + length;
  }
  if (!header) throw new Error(`${name}: no IHDR chunk`);
  const channels = CHANNELS[header.colour];
  if (header.depth !== 8 || !channels || header.interlace !== 0) {
    throw new Error(`${name}: unsupported PNG (depth ${header.depth}, colour type ${header.colour}, ` +
                    `interlace ${header.interlace})`);
  }
  const {width, height} = header;
  if (width === 0 || height === 0 || width * height > 8192 * 8192) throw new Error(`${name}: bad size ${width}x${height}`);
  const raw = zlib.inflateSync(Buffer.concat(data));
  const stride = width * channels;
  if (raw.length < height * (stride + 1)) throw new Error(`${name}: image data too short`);
  const pixels = Buffer.alloc(height * stride);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    const out = y * stride;
    for (let x = 0; x < stride; ++x) {
      const a = x >= channels ? pixels[out + x - channels] : 0;
      const b = y > 0 ? pixels[out - stride + x] : 0;
      const c = x >= channels && y > 0 ? pixels[out - stride + x - channels] : 0;
      let v;
      switch (filter) {
        case 0: v = line[x]; break;
        case 1: v = line[x] + a; break;
        case 2: v = line[x] + b; break;
        case 3: v = line[x] + ((a + b) >> 1); break;
        case 4: {
          const p = a + b - c;
          const pa = Math.abs(p - a);
          const pb = Math.abs(p - b);
          const pc = Math.abs(p - c);
          v = line[x] + (pa <= pb && pa <= pc ? a : pb <= pc ? b : c);
          break;
        }
        default: throw new Error(`${name}: bad filter ${filter} on line ${y}`);
      }
      pixels[out + x] = v & 0xff;
    }
  }
  const rgba = Buffer.alloc(width * height * 4);
  for (let i = 0; i < width * height; ++i) {
    const s = i * channels;
    if (channels >= 3) {
      rgba[i * 4] = pixels[s];
      rgba[i * 4 + 1] = pixels[s + 1];
      rgba[i * 4 + 2] = pixels[s + 2];
    } else {
      rgba[i * 4] = rgba[i * 4 + 1] = rgba[i * 4 + 2] = pixels[s];
    }
    rgba[i * 4 + 3] = channels === 4 ? pixels[s + 3] : channels === 2 ? pixels[s + 1] : 255;
  }
  return {width, height, rgba};
}

function compareImages(actual, expected, {channel = 2, maxDifferingShare = 0.001} = {}) {
  if (actual.width !== expected.width || actual.height !== expected.height) {
    return {passed: false, message: `size ${actual.width}x${actual.height}, golden ${expected.width}x${expected.height}`};
  }
  let differing = 0;
  let maxDelta = 0;
  const total = actual.width * actual.height;
  for (let i = 0; i < total; ++i) {
    let worst = 0;
    for (let k = 0; k < 4; ++k) worst = Math.max(worst, Math.abs(actual.rgba[i * 4 + k] - expected.rgba[i * 4 + k]));
    maxDelta = Math.max(maxDelta, worst);
    if (worst > channel) ++differing;
  }
  const share = differing / total;
  return {
    passed: share <= maxDifferingShare,
    share,
    message: `${differing} of ${total} pixels (${(share * 100).toFixed(3)}%, allowed ${maxDifferingShare * 100}%) ` +
        `differ by more than ${channel} per channel, largest difference ${maxDelta}`,
  };
}

module.exports = {decodePng, compareImages};
