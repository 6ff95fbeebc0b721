// The QR codes of a class's pictures and the camera's frames, read by
// zxing-wasm as the C++ hands out the parts of a picture to read.
import type { ClassModule } from '../shared/numora';
import type { ReadResult } from 'zxing-wasm/reader';

// The QR codes' reader, loaded on first use from the page's own files. It
// says the codes seen and not read too, and where each is.
export type Reader = (input: Blob | ImageData) => Promise<ReadResult[]>;
let reader: Promise<Reader> | undefined;

export function QrReader(): Promise<Reader> {
  reader ??= Promise.all([import('zxing-wasm/reader'), import('zxing-wasm/reader/zxing_reader.wasm?url')]).then(
    ([zxing, wasm]) => {
      zxing.prepareZXingModule({
        overrides: {
          locateFile: (path: string, prefix: string) => (path.endsWith('.wasm') ? wasm.default : prefix + path),
        },
      });
      return (input) =>
        zxing.readBarcodes(input, {
          formats: ['QRCode'],
          tryHarder: true,
          tryDownscale: true,
          returnErrors: true,
          maxNumberOfSymbols: 255,
        });
    },
  );
  return reader;
}

export function Texts(results: readonly ReadResult[]): string[] {
  return results.filter((result) => result.isValid).map((result) => result.text);
}

// The picture as the browser decodes it (turned upright), none when it cannot.
async function Decoded(file: File): Promise<CanvasRenderingContext2D | OffscreenCanvasRenderingContext2D | undefined> {
  try {
    const bitmap = await createImageBitmap(file);
    const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
    const context = canvas.getContext('2d', { willReadFrequently: true })!;
    context.drawImage(bitmap, 0, 0);
    bitmap.close();
    return context;
  } catch {
    return undefined;
  }
}

// One file's codes, read part by part as the C++ hands the parts out, and
// what became of it.
export async function ReadPicture(
  module: ClassModule,
  read: Reader,
  file: File,
): Promise<{ codes: string[]; sentence: string }> {
  const bytes = file.size <= module.MaxPictureBytes ? new Uint8Array(await file.arrayBuffer()) : new Uint8Array();
  const picture = new module.Picture(file.name, file.size, bytes);
  try {
    const context = picture.Refused() ? undefined : await Decoded(file);
    if (!picture.Refused() && context === undefined) {
      picture.Undecoded();
    } else if (context !== undefined && picture.Decoded(context.canvas.width, context.canvas.height)) {
      for (let area = picture.Next(); area !== null; area = picture.Next()) {
        for (const found of await read(context.getImageData(area.x, area.y, area.width, area.height))) {
          const { topLeft, topRight, bottomRight, bottomLeft } = found.position;
          picture.Take(
            found.isValid ? found.text : '',
            found.isValid,
            [topLeft, topRight, bottomRight, bottomLeft].flatMap((point) => [point.x, point.y]),
          );
        }
      }
    }
    return { codes: JSON.parse(picture.CodesJson()) as string[], sentence: picture.Sentence() };
  } finally {
    picture.delete();
  }
}
