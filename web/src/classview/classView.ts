// The class view, as the desktop's Class window: the teacher adds the
// pupils' hand-in codes (typed, pasted as a column, read by the camera or
// from pictures), each line added or refused with its reason by the C++,
// and the class report follows. Classes are kept in this browser by name,
// each as its class file (the desktop's, made by the C++), so codes come in
// through a lesson, a reload loses none, and last week's class is still
// there; a class moves to another computer as that file. Nothing is sent
// anywhere. The camera is asked for only when the teacher presses Scan, and
// QR codes are read by zxing-wasm, its WebAssembly served with the page and
// fetched only on first use.
import { Element, Made } from '../shared/dom';
import { CurrentLanguage, Filled, Tr } from '../shared/language';
import {
  LoadClass,
  UseLanguage,
  type ClassLine,
  type ClassModule,
  type ClassRecord,
  type ClassReportShown,
  type UnreadCode,
} from '../shared/numora';
import { Download, WorkbookBytes } from '../shared/workbook';
import { ClassKeyPrefix, EarlierKey, IndexKey, Keep, NewId, ReadIndex, type ClassIndex } from './keptClasses';
import { QrReader, ReadPicture, Texts, type Reader } from './qrPictures';
import './classView.css';

// A class file's name from the class's: what no file system takes replaced.
function FileNameOf(name: string): string {
  const safe = [...name].map((c) => (c < ' ' || '\\/:*?"<>|'.includes(c) ? '-' : c)).join('');
  return `${safe.trim() || Tr('classTitle')}.json`;
}

// The UTF-8 length of a text, known too long without encoding it when it
// has more UTF-16 units than the limit has bytes.
function Utf8Bytes(text: string, limit: number): number {
  return text.length > limit ? text.length : new TextEncoder().encode(text).length;
}

// Today as the reports say it: 2027-01-05, in the teacher's own time zone.
function Today(): string {
  const now = new Date();
  return `${now.getFullYear()}-${String(now.getMonth() + 1).padStart(2, '0')}-${String(now.getDate()).padStart(2, '0')}`;
}

// Rows drawn at once; a longer table (a class file of thousands of codes)
// has the rest drawn after the first paint, so the class opens at once.
const RowsAtOnce = 1000;

function Rows(body: HTMLTableSectionElement, rows: readonly (number | string)[][]): void {
  const lines = document.createDocumentFragment();
  for (const row of rows) {
    const line = Made('tr', '');
    for (const cell of row) {
      line.append(Made('td', typeof cell === 'number' ? 'number' : '', String(cell)));
    }
    lines.append(line);
  }
  body.append(lines);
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
  Rows(body, rows.slice(1, 1 + RowsAtOnce));
  table.replaceChildren(head, body);
  if (rows.length > 1 + RowsAtOnce) {
    requestAnimationFrame(() =>
      setTimeout(() => {
        if (body.isConnected) {
          Rows(body, rows.slice(1 + RowsAtOnce)); // unless a newer report took its place
        }
      }),
    );
  }
}

export class ClassView {
  private readonly Codes = Element<HTMLTextAreaElement>('Codes');
  private readonly Outcome = Element('ClassOutcome');
  private readonly Choice = Element<HTMLSelectElement>('ClassChoice');
  private readonly Name = Element<HTMLInputElement>('ClassName');
  private readonly ScanArea = Element('ScanArea');
  private readonly ScanVideo = Element<HTMLVideoElement>('ScanVideo');
  private readonly Pictures = Element<HTMLInputElement>('CodePictures');
  private readonly ClassFile = Element<HTMLInputElement>('ClassFileInput');
  private record: ClassRecord;
  private index: ClassIndex = { chosen: '', classes: [] };
  // The chosen class's stored text, where this Numora cannot open it: kept
  // as it is, saved as it is, never written over.
  private unopened: string | undefined;
  private report: ClassReportShown | undefined;
  private camera: MediaStream | undefined;
  private readonly seen = new Set<string>(); // read by the camera this scan
  private restarts = 0;

  constructor(private module: ClassModule) {
    this.record = new module.ClassRecord();
    this.Start();

    Element('AddCodesButton').addEventListener('click', () => this.AddClick());
    this.Codes.addEventListener('keydown', (event) => {
      if (event.key === 'Enter' && (event.ctrlKey || event.metaKey)) {
        event.preventDefault();
        this.AddClick();
      }
    });
    // A paste too long for the module is refused before it is in the field.
    this.Codes.addEventListener('paste', (event) => {
      const refusal = this.TextRefusal(event.clipboardData?.getData('text/plain') ?? '');
      if (refusal !== '') {
        event.preventDefault();
        this.Outcome.textContent = refusal;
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
    this.Choice.addEventListener('change', () => this.Choose(this.Choice.value));
    this.Name.addEventListener('change', () => this.RenameClick());
    Element('NewClassButton').addEventListener('click', () => this.NewClass());
    Element('OpenClassButton').addEventListener('click', () => this.ClassFile.click());
    this.ClassFile.addEventListener('change', () => void this.OpenFile());
    Element('SaveClassButton').addEventListener('click', () => this.SaveClass());
    Element('DeleteClassButton').addEventListener('click', () => this.DeleteClass());
    Element('SaveCsvButton').addEventListener('click', () => this.SaveCsv());
    Element('SaveClassWorkbookButton').addEventListener('click', () => this.SaveWorkbook());
    Element('PrintReportButton').addEventListener('click', () => this.Print());
    window.addEventListener('afterprint', () => document.body.classList.remove('printing-class'));
    // The browser's own print key prints the report, as the button does.
    Element('ClassView').addEventListener('keydown', (event) => {
      if ((event.ctrlKey || event.metaKey) && event.key.toLowerCase() === 'p') {
        event.preventDefault();
        if (this.report?.set !== '') {
          this.Print();
        }
      }
    });
    // Codes added or classes changed in another tab: this one follows, on
    // the class it shows while that is kept.
    window.addEventListener('storage', (event) => {
      if (event.key === IndexKey || event.key === ClassKeyPrefix + this.index.chosen) {
        this.Start(this.index.chosen);
      }
    });
  }

  Focus(): void {
    this.Codes.focus();
  }

  // Leaving the view turns the camera off.
  Leave(): void {
    this.StopScan();
  }

  Print(): void {
    document.body.classList.add('printing-class');
    window.print();
  }

  // The report's tables, for the tests and the workbook.
  Shown(): ClassReportShown | undefined {
    return this.report;
  }

  // Every call into the module goes through here: what it throws, or an
  // abort that leaves it unusable, is said in the view's status, and the
  // view starts again on a fresh module from what this browser keeps.
  private Guarded<T>(work: () => T): T | undefined {
    try {
      return work();
    } catch (error) {
      this.Failed(error);
      return undefined;
    }
  }

  private Failed(error: unknown): void {
    const what = error instanceof Error ? error.message : String(error);
    const said = Filled(Tr('classModuleFailed'), what);
    this.Outcome.textContent = said;
    // A class that fails each time it opens is not opened forever.
    if (++this.restarts > 3) {
      return;
    }
    void LoadClass()
      .then((module) => {
        UseLanguage(module, CurrentLanguage());
        this.module = module;
        this.record = new module.ClassRecord();
        this.Start(this.index.chosen);
        this.Outcome.textContent = said;
      })
      .catch(() => {});
  }

  // Why a text is not added: "" when it may be. The text's length is
  // checked here, so a text too long never reaches the module.
  private TextRefusal(text: string): string {
    const most = this.Guarded(() => this.module.MostTextBytes()) ?? 0;
    const bytes = Utf8Bytes(text, most);
    return bytes > most ? (this.Guarded(() => this.module.TextRefusal(bytes)) ?? '') : '';
  }

  // The classes this browser keeps, the chosen one shown; the one class the
  // page before kept taken over first, nothing lost.
  private Start(shown?: string): void {
    const index = ReadIndex();
    if (index === undefined || index.classes.length === 0) {
      this.index = { chosen: '', classes: [] };
      this.TakeOverEarlier();
      return;
    }
    this.index = index;
    const chosen =
      [shown, index.chosen].find((id) => index.classes.some((kept) => kept.id === id)) ?? index.classes[0].id;
    // Another tab's change is followed, never answered: two tabs would
    // write the list back and forth.
    this.Choose(chosen, shown === undefined);
  }

  private TakeOverEarlier(): void {
    const earlier = localStorage.getItem(EarlierKey);
    this.Fresh(this.DefaultName());
    if (earlier === null) {
      this.KeepClass();
      this.ShowClass();
      return;
    }
    const refused = this.Guarded(() => this.record.OpenCodes(earlier, this.DefaultName()));
    if (refused !== '') {
      // Left where it is for a later Numora; this class starts empty.
      this.ShowClass();
      return;
    }
    if (this.KeepClass()) {
      localStorage.removeItem(EarlierKey);
    }
    this.ShowClass();
  }

  private DefaultName(): string {
    const when = new Intl.DateTimeFormat(CurrentLanguage().tag === 'en-XA' ? 'en' : CurrentLanguage().tag, {
      dateStyle: 'medium',
      timeStyle: 'short',
      numberingSystem: 'latn', // Marathi and Hindi schools write 0-9, as the counts do
    });
    return Filled(Tr('classOfDate'), when.format(new Date()));
  }

  // An empty class named `name`, chosen, not yet kept.
  private Fresh(name: string): void {
    this.Guarded(() => {
      this.record.delete();
      this.record = new this.module.ClassRecord();
      this.record.Rename(name);
    });
    this.unopened = undefined;
    const id = NewId();
    this.index.classes.push({ id, name });
    this.index.chosen = id;
  }

  // The chosen class and the list written to the browser; false, and said
  // unless the caller says it, when it refuses.
  private KeepClass(say = true): boolean {
    const text = this.unopened ?? this.Guarded(() => this.record.FileText());
    if (text === undefined) {
      return false;
    }
    const kept = Keep(ClassKeyPrefix + this.index.chosen, text) && Keep(IndexKey, JSON.stringify(this.index));
    if (!kept && say) {
      this.Outcome.textContent = Tr('classNotKept');
    }
    return kept;
  }

  private Choose(id: string, remember = true): void {
    this.index.chosen = id;
    if (remember) {
      Keep(IndexKey, JSON.stringify(this.index));
    }
    const text = localStorage.getItem(ClassKeyPrefix + id);
    const name = this.index.classes.find((kept) => kept.id === id)?.name ?? '';
    const fresh = this.Guarded(() => new this.module.ClassRecord());
    if (fresh === undefined) {
      return;
    }
    // A class not yet kept (the browser refused it) is empty, not damaged.
    let refused: string | undefined = '';
    if (text === null) {
      this.Guarded(() => fresh.Rename(name));
    } else {
      refused = this.Guarded(() => fresh.Open(text, name));
    }
    if (refused === undefined) {
      return; // said, and the view starts again
    }
    if (remember) {
      this.Outcome.textContent = ''; // a class chosen; another tab's change leaves what was said
    }
    if (refused === '') {
      this.Guarded(() => this.record.delete());
      this.record = fresh;
      this.unopened = undefined;
    } else {
      this.Guarded(() => {
        fresh.delete();
        this.record.delete();
        this.record = new this.module.ClassRecord();
        this.record.Rename(name);
      });
      this.unopened = text ?? '';
      this.Outcome.textContent = refused;
    }
    this.ShowClass();
  }

  private ShowClass(): void {
    this.Choice.replaceChildren(
      ...this.index.classes.map((kept) => {
        const option = Made('option', '', kept.name);
        option.value = kept.id;
        option.selected = kept.id === this.index.chosen;
        return option;
      }),
    );
    this.Name.value = this.index.classes.find((kept) => kept.id === this.index.chosen)?.name ?? '';
    this.ShowReport();
    this.ShowUnread();
  }

  private RenameClick(): void {
    const name = this.Name.value.trim() || this.DefaultName();
    this.Name.value = name;
    const kept = this.index.classes.find((one) => one.id === this.index.chosen);
    if (kept === undefined || this.unopened !== undefined) {
      return;
    }
    kept.name = name;
    this.Guarded(() => this.record.Rename(name));
    this.KeepClass();
    this.ShowClass();
  }

  private AddClick(): void {
    const refusal = this.TextRefusal(this.Codes.value);
    if (refusal !== '') {
      this.Outcome.textContent = refusal;
      this.Codes.focus();
      return;
    }
    const lines = this.Add(this.Codes.value, true);
    if (lines === undefined) {
      return;
    }
    // The lines refused stay to be mended; those added leave the field.
    this.Codes.value = lines
      .filter((line) => !line.added)
      .map((line) => line.text)
      .join('\n');
    this.Codes.focus();
  }

  // Every line to the C++; what became of them said, the report shown and
  // the class kept.
  private Add(text: string, say: boolean, before: readonly string[] = []): ClassLine[] | undefined {
    if (this.unopened !== undefined) {
      this.Choose(this.index.chosen); // says again why it is not open
      return undefined;
    }
    const json = this.Guarded(() => this.record.Add(text));
    if (json === undefined) {
      return undefined;
    }
    this.restarts = 0; // the module works again
    return this.Said(JSON.parse(json) as ClassLine[], say, before);
  }

  // Every line said, by its pupil where the code names one.
  private Said(lines: ClassLine[], say: boolean, before: readonly string[] = []): ClassLine[] {
    const added = lines.filter((line) => line.added).length;
    const kept = added === 0 || this.KeepClass(false);
    if (say) {
      // The lines refused first: they are the ones to mend.
      const said = [
        Filled(Tr('codesAdded'), added),
        ...before,
        ...lines.filter((line) => !line.added).map((line) => line.said),
        ...lines.filter((line) => line.added).map((line) => line.said),
      ];
      if (!kept) {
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
    return this.record.Name();
  }

  private ShowReport(): void {
    const json = this.Guarded(() => this.record.ReportJson(this.ClassName(), Today()));
    if (json === undefined) {
      return;
    }
    const report = JSON.parse(json) as ClassReportShown;
    this.report = report;
    const set = report.set === '' ? Tr('noCodesYet') : Filled(Tr('classWorksOn'), report.set);
    Element('ClassSet').textContent = [set, ...report.leftOut].join(' ');
    // What the report is of, above its tables; printed with them.
    Element('ClassHeadings').replaceChildren(
      ...(report.set === '' ? [] : report.headings).flatMap(([label, value]) => [
        Made('dt', '', label),
        Made('dd', '', value),
      ]),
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

  // The codes kept and not read, each with why and a Remove of its own.
  private ShowUnread(): void {
    const unread = JSON.parse(this.Guarded(() => this.record.UnreadJson()) ?? '[]') as UnreadCode[];
    Element('UnreadList').replaceChildren(
      ...unread.map((kept, index) => {
        const item = Made('li', '');
        const code = Made('code', '', kept.code);
        code.id = `UnreadCode${index}`;
        const remove = Made('button', '', Tr('remove'));
        remove.type = 'button';
        remove.setAttribute('aria-describedby', code.id); // which code a screen reader's Remove takes
        remove.addEventListener('click', () => this.RemoveUnread(index));
        item.append(code, ' ', Made('span', '', kept.reason), remove);
        return item;
      }),
    );
    Element('UnreadArea').hidden = unread.length === 0;
  }

  private RemoveUnread(index: number): void {
    this.Guarded(() => this.record.RemoveUnread(index));
    this.KeepClass();
    this.ShowUnread();
    const buttons = Element('UnreadList').querySelectorAll('button');
    (buttons[Math.min(index, buttons.length - 1)] ?? this.Codes).focus();
  }

  // A new class beside those kept, named by the date until the teacher
  // names it.
  private NewClass(): void {
    this.Fresh(this.DefaultName());
    this.KeepClass();
    this.ShowClass();
    this.Codes.value = '';
    this.Outcome.textContent = '';
    this.Name.focus();
    this.Name.select();
  }

  // A class file of either face, as a class of its own beside those kept.
  private async OpenFile(): Promise<void> {
    const file = this.ClassFile.files?.[0];
    this.ClassFile.value = '';
    if (file === undefined) {
      return;
    }
    const tooLarge = this.Guarded(() => this.module.FileSizeRefusal(file.size, file.name));
    if (tooLarge !== '') {
      this.Outcome.textContent = tooLarge ?? '';
      return;
    }
    const text = await file.text();
    const opened = this.Guarded(() => new this.module.ClassRecord());
    if (opened === undefined) {
      return;
    }
    const refused = this.Guarded(() => opened.Open(text, file.name));
    if (refused !== '') {
      this.Guarded(() => opened.delete());
      this.Outcome.textContent = refused ?? '';
      this.Outcome.focus();
      return;
    }
    const name = this.Guarded(() => opened.Name()) || file.name.replace(/\.json$/i, '');
    this.Fresh(name);
    this.Guarded(() => {
      this.record.delete();
      this.record = opened;
      this.record.Rename(name);
    });
    this.KeepClass();
    this.ShowClass();
    this.Outcome.textContent = Filled(Tr('classOpened'), name, this.Guarded(() => this.record.Codes()) ?? 0);
    this.Outcome.focus();
  }

  // The class file, every code in it: kept unread ones too.
  private SaveClass(): void {
    const text = this.unopened ?? this.Guarded(() => this.record.FileText());
    if (text !== undefined) {
      Download(new TextEncoder().encode(text), FileNameOf(this.Name.value), 'application/json');
    }
  }

  private DeleteClass(): void {
    const kept = this.index.classes.find((one) => one.id === this.index.chosen);
    if (kept === undefined) {
      return;
    }
    const codes = this.unopened !== undefined ? 0 : (this.Guarded(() => this.record.Codes()) ?? 0);
    const question = this.Guarded(() => this.module.DeleteClassQuestion(kept.name, codes));
    if (question === undefined || !window.confirm(question)) {
      return;
    }
    localStorage.removeItem(ClassKeyPrefix + kept.id);
    this.index.classes = this.index.classes.filter((one) => one !== kept);
    if (this.index.classes.length === 0) {
      this.Fresh(this.DefaultName());
      this.KeepClass();
      this.ShowClass();
    } else {
      this.Choose(this.index.classes[0].id);
    }
    this.Choice.focus();
  }

  private async ReadPictures(): Promise<void> {
    const files = [...(this.Pictures.files ?? [])];
    this.Pictures.value = '';
    if (files.length === 0) {
      return;
    }
    if (this.unopened !== undefined) {
      this.Choose(this.index.chosen); // says again why it is not open
      return;
    }
    const read = await QrReader();
    const lines: ClassLine[] = [];
    const said: string[] = [];
    for (const file of files) {
      let picture: { codes: string[]; sentence: string };
      try {
        picture = await ReadPicture(this.module, read, file);
      } catch (error) {
        this.Failed(error); // said, and the view starts again
        return;
      }
      const { codes, sentence } = picture;
      if (sentence !== '') {
        said.push(sentence);
      }
      const json = this.Guarded(() => this.record.AddFrom(file.name, codes.join('\n')));
      if (json === undefined) {
        return;
      }
      lines.push(...(JSON.parse(json) as ClassLine[]));
    }
    this.Said(lines, true, said);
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
      [this.camera, read] = await Promise.all([
        navigator.mediaDevices.getUserMedia({ video: { facingMode: 'environment' }, audio: false }),
        QrReader(),
      ]);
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
        const fresh = Texts(await read(context.getImageData(0, 0, width, height))).filter(
          (code) => !this.seen.has(code),
        );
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
    const csv = this.Guarded(() => this.record.Csv(this.ClassName(), Today()));
    if (csv !== undefined) {
      Download(
        new TextEncoder().encode(csv.replace(/^\uFEFF?/, '\uFEFF')),
        `${Tr('classReport')}.csv`,
        'text/csv;charset=utf-8',
      );
    }
  }

  private SaveWorkbook(): void {
    const report = this.report!;
    const sheets = [
      { name: Tr('classReport'), rows: report.sheet },
      { name: Tr('mistakesAcross'), rows: report.kinds },
      { name: Tr('exercisesMissed'), rows: report.exercises },
      { name: Tr('startsByVariant'), rows: report.variants },
    ]
      .filter((sheet) => sheet.rows.length > 0)
      .map((sheet) => ({ ...sheet, name: sheet.name.slice(0, 31) })); // a sheet's name: at most 31 characters
    Download(WorkbookBytes(sheets), `${Tr('classReport')}.xlsx`);
  }
}
