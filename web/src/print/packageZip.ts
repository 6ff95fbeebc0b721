// A ZIP laid out as libzip lays out `numora --scorm`'s, so that the page's
// package is the command line's byte for byte: each entry deflated by pako,
// which is zlib's own deflate in JavaScript, with the settings libzip gives
// zlib (level 9, memory level 9, a raw stream), dated 1980-01-01 00:00, made
// on Unix by ZIP version 6.3, read and write for all, no extra fields, and
// the central directory after the last entry. fflate's zip writes another
// version and deflates by a method of its own, so the page's workbook keeps
// it and the package does not.
import { deflateRaw } from 'pako';

const Crcs = Array.from({ length: 256 }, (_, byte) => {
  let crc = byte;
  for (let bit = 0; bit < 8; ++bit) {
    crc = crc & 1 ? 0xedb88320 ^ (crc >>> 1) : crc >>> 1;
  }
  return crc >>> 0;
});

function Crc32(bytes: Uint8Array): number {
  let crc = 0xffffffff;
  for (const byte of bytes) {
    crc = Crcs[(crc ^ byte) & 0xff] ^ (crc >>> 8);
  }
  return (crc ^ 0xffffffff) >>> 0;
}

const MadeOnUnixBy63 = 0x033f;
const NeedsVersion20 = 20;
const MostCompression = 2; // the flag zlib's level 9 sets
const Deflated = 8;
const FirstDay = (1 << 5) | 1; // 1980-01-01 in MS-DOS's date; its time 00:00 is 0
const ReadWriteForAll = 0o100666 * 0x10000;

// The header fields an entry's local header and its central record share.
function Common(view: DataView, at: number, crc: number, packed: number, size: number, name: number): void {
  view.setUint16(at, NeedsVersion20, true);
  view.setUint16(at + 2, MostCompression, true);
  view.setUint16(at + 4, Deflated, true);
  view.setUint16(at + 6, 0, true);
  view.setUint16(at + 8, FirstDay, true);
  view.setUint32(at + 10, crc, true);
  view.setUint32(at + 14, packed, true);
  view.setUint32(at + 18, size, true);
  view.setUint16(at + 22, name, true);
  view.setUint16(at + 24, 0, true); // no extra field
}

// `entries` in the order given, their names plain ASCII as the package's are.
export function PackageZip(entries: [name: string, bytes: Uint8Array][]): Uint8Array {
  const parts: Uint8Array[] = [];
  const records: Uint8Array[] = [];
  let offset = 0;
  for (const [name, bytes] of entries) {
    const named = new TextEncoder().encode(name);
    const packed = deflateRaw(bytes, { level: 9, memLevel: 9 });
    const crc = Crc32(bytes);
    const local = new Uint8Array(30 + named.length);
    const header = new DataView(local.buffer);
    header.setUint32(0, 0x04034b50, true);
    Common(header, 4, crc, packed.length, bytes.length, named.length);
    local.set(named, 30);
    const record = new Uint8Array(46 + named.length);
    const central = new DataView(record.buffer);
    central.setUint32(0, 0x02014b50, true);
    central.setUint16(4, MadeOnUnixBy63, true);
    Common(central, 6, crc, packed.length, bytes.length, named.length);
    central.setUint32(38, ReadWriteForAll, true); // no comment, disk 0, no internal attributes before it
    central.setUint32(42, offset, true);
    record.set(named, 46);
    parts.push(local, packed);
    records.push(record);
    offset += local.length + packed.length;
  }
  const directory = records.reduce((size, record) => size + record.length, 0);
  const end = new Uint8Array(22);
  const closing = new DataView(end.buffer);
  closing.setUint32(0, 0x06054b50, true);
  closing.setUint16(8, entries.length, true);
  closing.setUint16(10, entries.length, true);
  closing.setUint32(12, directory, true);
  closing.setUint32(16, offset, true);
  const zip = new Uint8Array(offset + directory + end.length);
  let at = 0;
  for (const part of [...parts, ...records, end]) {
    zip.set(part, at);
    at += part.length;
  }
  return zip;
}
