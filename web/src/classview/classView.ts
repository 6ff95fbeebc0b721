// The class view, as the desktop's Class window: the teacher adds the
// pupils' hand-in codes (typed, pasted as a column, read by the camera or
// from pictures), each line added or refused with its reason by the C++,
// and the class report follows. The codes are kept in this browser, so
// they come in through a lesson and a reload loses none; nothing is sent
// anywhere. The camera is asked for only when the teacher presses Scan, and
// QR codes are read by zxing-wasm, its WebAssembly served with the page and
// fetched only on first use.
import { Element, Made } from '../shared/dom';
import { Filled, Tr } from '../shared/language';
import type { ClassLine, ClassModule, ClassRecord, ClassReportShown } from '../shared/numora';
import { Download, WorkbookBytes } from '../shared/workbook';

const KeptKey = 'numora.class';

function ReadKept(): string[] {
  try {
    const codes: unknown = JSON.parse(localStorage.getItem(KeptKey) ?? '[]');
    return Array.isArray(codes) ? codes.filter((code): code is string => typeof code === 'string') : [];
  } catch {
    return [];
  }
}

// False when the browser refuses to keep them.
function WriteKept(codes: readonly string[]): boolean {
  try {
    localStorage.setItem(KeptKey, JSON.stringify(codes));
    return true;
  } catch {
    return false;
  }
}

// The QR codes' reader, loaded on first use from the page's own files.
type Reader = (input: Blob | ImageData) => Promise<string[]>;
let reader: Promise<Reader> | undefined;

function QrReader(): Promise<Reader> {
  reader ??= Promise.all([import('zxing-wasm/reader'), import('zxing-wasm/reader/zxing_reader.wasm?url')]).then(([zxing, wasm]) => {
    zxing.prepareZXingModule({
      overrides: { locateFile: (path: string, prefix: string) => (path.endsWith('.wasm') ? wasm.default : prefix + path) },
    });
    return async (input) => {
      const found = await zxing.readBarcodes(input, { formats: ['QRCode'], tryHarder: true, maxNumberOfSymbols: 8 });
      return found.filter((result) => result.isValid).map((result) => result.text);
    };
  });
  return reader;
}

// Today as the reports say it: 2027-01-05, in the teacher's own time zone.
function Today(): string {
  const now = new Date();
  return `${now.getFullYear()}-${String(now.getMonth() + 1).padStart(2, '0')}-${String(now.getDate()).padStart(2, '0')}`;
}

function FillTable(table: HTMLTableElement, rows: readonly (number | string)[][]): void {
  if (rows.length === 0) {
    table.replaceChildren();
    return;
  }
  const head = Made('thead', '');
  const header = Made('tr', '');
  for (const title of rows[0]) {
    const cell = Made('th', '', String(title));
    cell.scope = 'col';
    header.append(cell);
  }
  head.append(header);
  const body = Made('tbody', '');
  for (const row of rows.slice(1)) {
    const line = Made('tr', '');
    for (const cell of row) {
      line.append(Made('td', typeof cell === 'number' ? 'number' : '', String(cell)));
    }
    body.append(line);
  }
  table.replaceChildren(head, body);
}

export class ClassView {
  private readonly Codes = Element<HTMLTextAreaElement>('Codes');
  private readonly Outcome = Element('ClassOutcome');
  private readonly ScanArea = Element('ScanArea');
  private readonly ScanVideo = Element<HTMLVideoElement>('ScanVideo');
  private readonly Pictures = Element<HTMLInputElement>('CodePictures');
  private record: ClassRecord;
  private report: ClassReportShown | undefined;
  private camera: MediaStream | undefined;
  private readonly seen = new Set<string>(); // read by the camera this scan

  constructor(private readonly module: ClassModule) {
    this.record = new module.ClassRecord();
    this.Add(ReadKept().join('\n'), false);

    Element('AddCodesButton').addEventListener('click', () => this.AddClick());
    this.Codes.addEventListener('keydown', (event) => {
      if (event.key === 'Enter' && (event.ctrlKey || event.metaKey)) {
        event.preventDefault();
        this.AddClick();
      }
    });
    Element('ReadPicturesButton').addEventListener('click', () => this.Pictures.click());
    this.Pictures.addEventListener('change', () => void this.ReadPictures());
    Element('ScanButton').addEventListener('click', () => void this.Scan());
    Element('StopScanButton').addEventListener('click', () => this.StopScan());
    this.ScanArea.addEventListener('keydown', (event) => {
      if (event.key === 'Escape') {
        this.StopScan();
      }
    });
    Element('NewClassButton').addEventListener('click', () => this.NewClass());
    Element('SaveCsvButton').addEventListener('click', () => this.SaveCsv());
    Element('SaveClassWorkbookButton').addEventListener('click', () => this.SaveWorkbook());
    Element('PrintReportButton').addEventListener('click', () => this.print());
    window.addEventListener('afterprint', () => document.body.classList.remove('printing-class'));
    // The browser's own print key prints the report, as the button does.
    Element('ClassView').addEventListener('keydown', (event) => {
      if ((event.ctrlKey || event.metaKey) && event.key.toLowerCase() === 'p') {
        event.preventDefault();
        if (this.report?.set !== '') {
          this.print();
        }
      }
    });
    // Codes added in another tab: this one takes them too.
    window.addEventListener('storage', (event) => {
      if (event.key === KeptKey) {
        this.Reload();
      }
    });
  }

  focus(): void {
    this.Codes.focus();
  }

  // Leaving the view turns the camera off.
  leave(): void {
    this.StopScan();
  }

  print(): void {
    document.body.classList.add('printing-class');
    window.print();
  }

  // The report's tables, for the tests and the workbook.
  shown(): ClassReportShown | undefined {
    return this.report;
  }

  private AddClick(): void {
    const lines = this.Add(this.Codes.value, true);
    // The lines refused stay to be mended; those added leave the field.
    this.Codes.value = lines
      .filter((line) => !line.added)
      .map((line) => line.text)
      .join('\n');
    this.Codes.focus();
  }

  // Every line to the C++; what became of them said, the report shown and
  // the codes kept.
  private Add(text: string, say: boolean, before: readonly string[] = []): ClassLine[] {
    return this.Said(JSON.parse(this.record.Add(text)) as ClassLine[], say, before);
  }

  // Every line said, by its pupil where the code names one.
  private Said(lines: ClassLine[], say: boolean, before: readonly string[] = []): ClassLine[] {
    const added = lines.filter((line) => line.added).length;
    if (say) {
      // The lines refused first: they are the ones to mend.
      const said = [
        Filled(Tr('codesAdded'), added),
        ...before,
        ...lines.filter((line) => !line.added).map((line) => line.said),
        ...lines.filter((line) => line.added).map((line) => line.said),
      ];
      if (added > 0 && !WriteKept(JSON.parse(this.record.CodesJson()) as string[])) {
        said.push(Tr('classNotKept'));
      }
      this.Outcome.textContent = said.join('\n');
    }
    if (added > 0 || this.report === undefined) {
      this.ShowReport();
    }
    return lines;
  }

  // The class's name, as the reports give it; empty: untitled.
  private ClassName(): string {
    return '';
  }

  private ShowReport(): void {
    const report = JSON.parse(this.record.ReportJson(this.ClassName(), Today())) as ClassReportShown;
    this.report = report;
    const set = report.set === '' ? Tr('noCodesYet') : Filled(Tr('classWorksOn'), report.set);
    Element('ClassSet').textContent = [set, ...report.leftOut].join(' ');
    // What the report is of, above its tables; printed with them.
    Element('ClassHeadings').replaceChildren(
      ...(report.set === '' ? [] : report.headings).flatMap(([label, value]) => [Made('dt', '', label), Made('dd', '', value)]),
    );
    FillTable(Element<HTMLTableElement>('ClassReport'), report.pupils);
    FillTable(Element<HTMLTableElement>('ClassKinds'), report.kinds);
    FillTable(Element<HTMLTableElement>('ClassMissed'), report.exercises);
    FillTable(Element<HTMLTableElement>('ClassVariants'), report.variants);
    Element('ClassVariantsTitle').hidden = report.variants.length === 0;
    for (const id of ['SaveCsvButton', 'SaveClassWorkbookButton', 'PrintReportButton']) {
      Element<HTMLButtonElement>(id).disabled = report.set === '';
    }
  }

  private Reload(): void {
    this.record.delete();
    this.record = new this.module.ClassRecord();
    this.report = undefined;
    this.Add(ReadKept().join('\n'), false);
  }

  private NewClass(): void {
    if (this.report?.set !== '' && !window.confirm(Tr('newClassQuestion'))) {
      return;
    }
    WriteKept([]);
    this.record.delete();
    this.record = new this.module.ClassRecord();
    this.report = undefined;
    this.Add('', false);
    this.Codes.value = '';
    this.Outcome.textContent = '';
    this.Codes.focus();
  }

  private async ReadPictures(): Promise<void> {
    const files = [...(this.Pictures.files ?? [])];
    this.Pictures.value = '';
    if (files.length === 0) {
      return;
    }
    const read = await QrReader();
    const lines: ClassLine[] = [];
    const unread: string[] = [];
    for (const file of files) {
      const found = await read(file);
      if (found.length === 0) {
        unread.push(Filled(Tr('noQrCode'), file.name));
      }
      lines.push(...(JSON.parse(this.record.AddFrom(file.name, found.join('\n'))) as ClassLine[]));
    }
    this.Said(lines, true, unread);
    // Those refused join the lines waiting in the field to be mended.
    const refused = lines.filter((line) => !line.added).map((line) => line.text);
    if (refused.length > 0) {
      this.Codes.value = [this.Codes.value.trimEnd(), ...refused].filter((text) => text !== '').join('\n');
    }
    this.Outcome.focus();
  }

  // The camera, asked for now; each code it reads is added once.
  private async Scan(): Promise<void> {
    if (this.camera !== undefined) {
      return;
    }
    let read: Reader;
    try {
      [this.camera, read] = await Promise.all([navigator.mediaDevices.getUserMedia({ video: { facingMode: 'environment' }, audio: false }), QrReader()]);
    } catch (error) {
      this.Outcome.textContent = Filled(Tr('cameraRefused'), error instanceof Error ? `${error.message}.` : '');
      return;
    }
    this.seen.clear();
    this.ScanVideo.srcObject = this.camera;
    this.ScanArea.hidden = false;
    Element('StopScanButton').focus();
    await this.ScanVideo.play();
    const canvas = document.createElement('canvas');
    const context = canvas.getContext('2d', { willReadFrequently: true })!;
    const stream = this.camera;
    while (this.camera === stream) {
      const { videoWidth: width, videoHeight: height } = this.ScanVideo;
      if (width > 0 && height > 0) {
        canvas.width = width;
        canvas.height = height;
        context.drawImage(this.ScanVideo, 0, 0);
        const fresh = (await read(context.getImageData(0, 0, width, height))).filter((code) => !this.seen.has(code));
        if (this.camera !== stream) {
          break;
        }
        if (fresh.length > 0) {
          fresh.forEach((code) => this.seen.add(code));
          this.Add(fresh.join('\n'), true);
        }
      }
      await new Promise((resolve) => setTimeout(resolve, 200));
    }
  }

  private StopScan(): void {
    this.camera?.getTracks().forEach((track) => track.stop());
    this.camera = undefined;
    this.ScanVideo.srcObject = null;
    if (!this.ScanArea.hidden) {
      this.ScanArea.hidden = true;
      Element('ScanButton').focus();
    }
  }

  private SaveCsv(): void {
    // The module's text reaches here through a TextDecoder, which drops a
    // leading byte order mark: it is put back, as the desktop writes it.
    const csv = this.record.Csv(this.ClassName(), Today()).replace(/^\uFEFF?/, '\uFEFF');
    Download(new TextEncoder().encode(csv), `${Tr('classReport')}.csv`, 'text/csv;charset=utf-8');
  }

  private SaveWorkbook(): void {
    const report = this.report!;
    const sheets = [
      { name: Tr('classReport'), rows: report.sheet },
      { name: Tr('mistakesAcross'), rows: report.kinds },
      { name: Tr('exercisesMissed'), rows: report.exercises },
      { name: Tr('startsByVariant'), rows: report.variants },
    ].filter((sheet) => sheet.rows.length > 0).map((sheet) => ({ ...sheet, name: sheet.name.slice(0, 31) })); // a sheet's name: at most 31 characters
    Download(WorkbookBytes(sheets), `${Tr('classReport')}.xlsx`);
  }
}
