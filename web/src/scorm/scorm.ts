// Practice alone, as a SCORM package: the sheet the package was made for
// (sheet.json beside the page), the pupil's work kept in the platform's
// suspend data and reported after every step, the score and each step in
// its gradebook. No learner name is read; the learner id only where the
// package gives each pupil a variant. With no platform it is plain
// Practice, and says its work stays in this browser.
import { deflateSync, inflateSync, strFromU8, strToU8 } from 'fflate';
import { Element } from '../shared/dom';
import { LoadLanguage, PickLanguage, SetLanguage, ShowPageTexts, Tr } from '../shared/language';
import { LoadExplore, UseLanguage } from '../shared/numora';
import { PracticeView, type Action, type Kept, type PracticeState, type PracticeStore } from '../practice/practice';
import { FindPlatform, type Platform, type ScormVersion } from './platform';

// The per-sheet part of the package, written by `numora --scorm`.
interface Sheet extends PracticeState {
  scorm: ScormVersion;
  variants?: number; // variants 1 to n, one a pupil by the learner id
  pass?: number; // the per cent of steps right at the first try a pass needs
}

// The work as suspend data: the actions deflated, in base 64. Sixty
// exercises' worth stays well within SCORM 1.2's 4,096 characters.
function SuspendDataOf(kept: Kept): string {
  const bytes = deflateSync(strToU8(JSON.stringify({ a: kept.actions, t: kept.at, p: kept.pupil })), { level: 9 });
  return btoa(String.fromCharCode(...bytes));
}

function KeptOf(suspendData: string): Kept | undefined {
  try {
    const bytes = Uint8Array.from(atob(suspendData), (character) => character.charCodeAt(0));
    const read = JSON.parse(strFromU8(inflateSync(bytes))) as { a: Action[]; t: number; p?: number };
    return Array.isArray(read.a)
      ? { actions: read.a, fields: [], at: read.t, ...(read.p ? { pupil: read.p } : {}) }
      : undefined;
  } catch {
    return undefined; // none, or not this package's: the set begins anew
  }
}

// A variant from the learner id: the same pupil, the same variant, on any
// attempt.
function VariantOf(learnerId: string, variants: number): number {
  let hash = 2166136261;
  for (const character of learnerId) {
    hash = Math.imul(hash ^ character.codePointAt(0)!, 16777619) >>> 0;
  }
  return 1 + (hash % variants);
}

// The pupil's work kept by the platform, and sent to it whenever a step,
// Done or the steps needed changed it. A refused send leaves the platform's
// count of interactions where it was: the next send starts there again.
class PlatformSession implements PracticeStore {
  view: PracticeView | undefined;
  private readonly platform: Platform;
  private readonly pass: number;
  private readonly started = performance.now();
  private kept: Kept | undefined;
  private actionsSent: number;
  private sent: number; // interactions the platform has
  private readonly latencies: number[] = [];
  private settledAt = performance.now();
  private finished = false;

  constructor(platform: Platform, pass: number) {
    this.platform = platform;
    this.pass = pass;
    this.kept = KeptOf(platform.Get('suspendData'));
    this.actionsSent = this.kept?.actions.length ?? 0;
    this.sent = Number(platform.Get('interactionCount')) || 0;
  }

  Read(): Kept | undefined {
    return this.kept;
  }

  // Kept on every key a field takes; sent only when the work changed.
  Write(_key: string, kept: Kept): boolean {
    const changed = kept.actions.length !== this.actionsSent || kept.pupil !== this.kept?.pupil;
    this.kept = kept;
    if (changed) {
      this.actionsSent = kept.actions.length;
      this.Send();
    }
    return true;
  }

  Send(): void {
    const record = this.view?.PlatformRecord(this.pass);
    if (record === undefined) {
      return;
    }
    const now = performance.now();
    while (this.latencies.length < record.interactions.length) {
      this.latencies.push(this.latencies.length < this.sent ? 0 : now - this.settledAt);
      this.settledAt = now;
    }
    this.finished = record.finished;
    const fresh = record.interactions
      .slice(this.sent)
      .map((interaction, i) => ({ ...interaction, latency: this.latencies[this.sent + i] }));
    const taken = this.platform.Send(
      {
        score: record.score,
        most: record.most,
        percent: record.percent,
        location: String(record.exercise),
        suspendData: this.kept === undefined ? '' : SuspendDataOf(this.kept),
        finished: record.finished,
        passed: this.pass < 0 ? undefined : record.passed,
      },
      fresh,
      this.sent,
    );
    const notice = Element<HTMLElement>('PlatformNotice');
    if (taken) {
      this.sent = record.interactions.length;
      notice.hidden = true;
    } else {
      notice.textContent = Tr('platformRefused');
      notice.hidden = false;
    }
  }

  Finish(): void {
    this.Send();
    this.platform.Finish(this.finished, performance.now() - this.started);
  }
}

async function Start(): Promise<void> {
  const [sheet, module] = await Promise.all([
    fetch('./sheet.json').then((answer) => answer.json() as Promise<Sheet>),
    LoadExplore(),
  ]);
  const found = FindPlatform(sheet.scorm);
  const platform = found?.Start() === true ? found : undefined;
  // The learner's language where the platform gives one Numora speaks
  // ("de", "pt-BR", "fr-CA"), else the browser's.
  const preferred = platform?.Get('language') ?? '';
  const language = await LoadLanguage(
    PickLanguage(preferred === '' ? navigator.languages : [preferred, ...navigator.languages]),
  );
  UseLanguage(module, language);
  SetLanguage(language, (source) => source);
  document.documentElement.lang = language.tag;
  ShowPageTexts(document);
  Element('PracticeView').hidden = false; // the only view here; the page's opens when asked

  const session = platform === undefined ? undefined : new PlatformSession(platform, sheet.pass ?? -1);
  const view = new PracticeView(module, session);
  view.handInAtSummary = true;
  view.sheetGiven = true;
  const variant = sheet.variants ? VariantOf(platform?.Get('learnerId') ?? '', sheet.variants) : sheet.variant;
  view.Open({
    base: sheet.base,
    digits: sheet.digits,
    count: sheet.count,
    seed: sheet.seed,
    stepsFrom: sheet.stepsFrom,
    stepsTo: sheet.stepsTo,
    variant,
  });
  if (session === undefined) {
    const notice = Element<HTMLElement>('PlatformNotice');
    notice.textContent = Tr('noPlatform');
    notice.hidden = false;
  } else {
    session.view = view;
    session.Send(); // incomplete from the first moment, with the work resumed
    window.addEventListener('pagehide', () => session.Finish(), { once: true });
  }
  document.body.dataset.ready = 'true';
  requestAnimationFrame(() => setTimeout(() => performance.mark('numora-practice-painted')));
}

void Start();
