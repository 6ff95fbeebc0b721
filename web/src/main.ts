// The main window of the browser edition: the tool bar, the information
// line and the table, as the desktop's TMainForm has them, on the same C++.
import { ReadAddress, WriteAddress } from './address';
import { ErrorDisplay, InfoForm } from './dialogs';
import { StringGrid } from './grid';
import { GuardField, SetFieldText } from './numericField';
import { LoadNumora, ModesOf, type Mode, type Numora, type Table } from './numora';
import { Download, WorkbookBytes, type Cell } from './workbook';

// The desktop's column widths and row height, in CSS pixels, widened where
// the page's font needs it for the bold headers.
const ColumnWidths = [60, 92, 66, 66, 66, 66, 66, 66, 66, 66, 112];
const RowHeight = 21;
const WorkbookName = 'Numora.xlsx';

function Element<T extends HTMLElement>(id: string): T {
  return document.getElementById(id) as T;
}

class TMainForm {
  private readonly Population: Table;
  private readonly modes: Mode[];
  private readonly SaveBitBtn = Element<HTMLButtonElement>('SaveBitBtn');
  private readonly FindButton = Element<HTMLButtonElement>('FindButton');
  private readonly NumIO = Element<HTMLInputElement>('NumIO');
  private readonly D3RadioButton = Element<HTMLInputElement>('D3RadioButton');
  private readonly D4RadioButton = Element<HTMLInputElement>('D4RadioButton');
  private readonly AboutButton = Element<HTMLButtonElement>('AboutButton');
  private readonly InfoPanel = Element<HTMLElement>('InfoPanel');
  private readonly Explanation = Element<HTMLElement>('Explanation');
  private readonly DataSG: StringGrid;
  private readonly errors = new ErrorDisplay(Element<HTMLDialogElement>('ErrorDisplay'));
  private readonly InfoForm: InfoForm;
  // The starting value Find last found, for the address; none after a mode switch.
  private found: string | undefined;

  constructor(numora: Numora) {
    this.Population = new numora.Table();
    this.modes = ModesOf(numora);
    this.InfoForm = new InfoForm(Element<HTMLDialogElement>('InfoForm'), numora.AboutText());
    const table = this.Population;
    this.DataSG = new StringGrid(
      Element('DataSG'),
      {
        rowCount: () => table.RowCount(),
        columnCount: () => numora.ColumnCount,
        cell: (column, row) => table.Cell(column, row),
        rowCells: (row) => table.RowTexts(row).split('\t'),
        explanation: (column, row) => table.Explanation(column, row),
      },
      ColumnWidths,
      RowHeight,
    );
    GuardField(this.NumIO, (text) => numora.IsAcceptableFieldText(text));

    this.SaveBitBtn.addEventListener('click', () => this.SaveBitBtnClick());
    this.FindButton.addEventListener('click', () => this.FindButtonClick());
    this.NumIO.addEventListener('keydown', (event) => {
      if (event.key === 'Enter') {
        event.preventDefault();
        this.FindButtonClick();
      }
    });
    // A click, or the arrow keys that check a radio button, rebuild the
    // table; so does a click on the one already checked.
    for (const radio of [this.D3RadioButton, this.D4RadioButton]) {
      radio.addEventListener('click', () => this.ModeClick(Number(radio.value)));
    }
    this.AboutButton.addEventListener('click', () => this.InfoForm.show());
    this.DataSG.onCurrentChanged = () => this.ShowExplanation();
    document.addEventListener('keydown', (event) => this.Shortcut(event));

    this.OpenAddress();
  }

  private checkedDigits(): number {
    return this.D3RadioButton.checked ? 3 : 4;
  }

  private modeOf(digits: number): Mode {
    return this.modes.find((mode) => mode.digits === digits)!;
  }

  // The link the page was opened with, if it says anything valid.
  private OpenAddress(): void {
    const address = ReadAddress(location.hash, this.modes.map((mode) => mode.digits));
    const digits = address.digits ?? 4;
    (digits === 3 ? this.D3RadioButton : this.D4RadioButton).checked = true;
    SetFieldText(this.NumIO, String(this.modeOf(digits).highest));
    this.Recalculate();
    if (address.start !== undefined) {
      const answer = this.Population.Find(address.start, digits);
      if (answer.row > 0) {
        SetFieldText(this.NumIO, address.start);
        this.InfoPanel.textContent = answer.message;
        this.DataSG.setRow(answer.row);
        this.found = this.Population.Cell(1, answer.row);
      }
    }
    this.ShowAddress();
  }

  // After the frame: the browser takes its time over a new address, and the
  // table comes first.
  private ShowAddress(): void {
    const address = WriteAddress({ digits: this.Population.DigitCount(), start: this.found });
    requestAnimationFrame(() => setTimeout(() => history.replaceState(null, '', address)));
  }

  Recalculate(): void {
    this.Population.Recalculate(this.checkedDigits());
    this.InfoPanel.textContent = this.Population.InfoText();
    this.DataSG.reload();
    this.ShowExplanation();
  }

  private ModeClick(digits: number): void {
    this.found = undefined;
    SetFieldText(this.NumIO, String(this.modeOf(digits).highest));
    this.Recalculate();
    this.ShowAddress();
  }

  FindButtonClick(): void {
    const answer = this.Population.Find(this.NumIO.value, this.checkedDigits());
    if (answer.error !== '') {
      this.errors.show(answer.error, this.NumIO);
      return;
    }
    if (answer.message !== '') {
      this.InfoPanel.textContent = answer.message;
    }
    if (answer.row > 0) {
      this.DataSG.setRow(answer.row);
      this.found = this.Population.Cell(1, answer.row);
      this.ShowAddress();
    }
  }

  SaveBitBtnClick(): void {
    const rows = JSON.parse(this.Population.WorkbookCells()) as Cell[][];
    Download(WorkbookBytes(rows), WorkbookName);
  }

  private ShowExplanation(): void {
    const { column, row } = this.DataSG.currentCell();
    this.Explanation.textContent = this.Population.Explanation(column, row);
  }

  private Shortcut(event: KeyboardEvent): void {
    if (document.querySelector('dialog[open]') !== null) {
      return;
    }
    const ctrl = event.ctrlKey || event.metaKey;
    if (ctrl && event.key.toLowerCase() === 'f') {
      event.preventDefault();
      this.NumIO.focus();
      this.NumIO.select();
    } else if (ctrl && event.key.toLowerCase() === 's') {
      event.preventDefault();
      this.SaveBitBtnClick();
    } else if (event.key === 'F1') {
      event.preventDefault();
      this.InfoForm.show();
    }
  }
}

async function Start(): Promise<void> {
  const numora = await LoadNumora();
  new TMainForm(numora);
  document.body.dataset.ready = 'true';
  // For the benchmarks: the moment the first table is on screen.
  requestAnimationFrame(() => setTimeout(() => performance.mark('numora-table-painted')));
  // Offline once visited: the service worker keeps the page and its files.
  if ('serviceWorker' in navigator && location.protocol !== 'file:') {
    navigator.serviceWorker.register('./sw.js').catch(() => {});
  }
}

void Start();
