// A pupil's work sent to the teacher's Numora on the classroom network as
// it is made: each checked step, hint, mistake and steps needed is one
// numbered event carrying the hand-in code after it. The events wait in the
// browser's storage until the host says it has kept them, so a network
// that drops, a device that sleeps or a host started again loses nothing:
// what was not acknowledged is sent again, and the host counts a resent
// event once. The host checks and keeps; this only queues and sends.

export type LiveKind = 'step' | 'hint' | 'mistake' | 'steps';

interface LiveEvent {
  n: number;
  kind: LiveKind;
  code: string;
}

interface LiveKept {
  pupil: number;
  token?: string;
  next: number; // the next event's number
  waiting: LiveEvent[];
}

export interface LiveState {
  joined: boolean;
  waiting: number; // events not yet acknowledged
}

const KeptPrefix = 'numora.live.';
// Sent together at most: well inside the host's limit on a request's size.
const MostEventsARequest = 40;
const FirstRetryMs = 1000;
const LastRetryMs = 10_000;

function ReadKept(key: string): LiveKept | undefined {
  try {
    const kept = JSON.parse(localStorage.getItem(KeptPrefix + key) ?? 'null') as LiveKept | null;
    return kept !== null && Array.isArray(kept.waiting) && typeof kept.next === 'number' ? kept : undefined;
  } catch {
    return undefined;
  }
}

export class LiveSender {
  private readonly key: string;
  private kept: LiveKept | undefined;
  private sending = false;
  private retryMs = FirstRetryMs;
  private retry: number | undefined;
  onChanged: (state: LiveState) => void = () => {};

  // `key`: the class's, from the address the teacher showed.
  constructor(key: string) {
    this.key = key;
    this.kept = ReadKept(key);
    window.addEventListener('online', () => this.SendNow());
    document.addEventListener('visibilitychange', () => {
      if (document.visibilityState === 'visible') {
        this.SendNow();
      }
    });
    this.SendNow();
  }

  Key(): string {
    return this.key;
  }

  // The pupil a device joined the class `key` as; 0 before.
  static PupilOf(key: string): number {
    return ReadKept(key)?.pupil ?? 0;
  }

  // The pupil this device joined as; 0 before.
  Pupil(): number {
    return this.kept?.pupil ?? 0;
  }

  State(): LiveState {
    return { joined: this.kept?.token !== undefined, waiting: this.kept?.waiting.length ?? 0 };
  }

  // The device's number, given once: a device joins as one pupil.
  Join(pupil: number): void {
    if (this.kept === undefined) {
      this.kept = { pupil, next: 1, waiting: [] };
      this.Keep();
      this.SendNow();
    }
  }

  Send(kind: LiveKind, code: string): void {
    if (this.kept === undefined) {
      return;
    }
    this.kept.waiting.push({ n: this.kept.next++, kind, code });
    this.Keep();
    this.SendNow();
  }

  private Keep(): void {
    try {
      localStorage.setItem(KeptPrefix + this.key, JSON.stringify(this.kept));
    } catch {
      // Not kept: what is waiting is still sent while the page is open.
    }
    this.onChanged(this.State());
  }

  private SendNow(): void {
    window.clearTimeout(this.retry);
    this.retry = undefined;
    void this.Deliver();
  }

  private async Deliver(): Promise<void> {
    const kept = this.kept;
    if (this.sending || kept === undefined || (kept.token !== undefined && kept.waiting.length === 0)) {
      return;
    }
    this.sending = true;
    try {
      if (kept.token === undefined) {
        const joined = await Post('/live/join', { key: this.key, pupil: kept.pupil });
        kept.token = String(joined.token);
        this.Keep();
      }
      while (kept.waiting.length > 0) {
        const events = kept.waiting.slice(0, MostEventsARequest);
        const answer = await Post('/live/events', { key: this.key, token: kept.token, events });
        const acknowledged = Number(answer.acknowledged);
        kept.waiting = kept.waiting.filter((event) => event.n > acknowledged);
        this.Keep();
        if (kept.waiting.length > 0 && kept.waiting[0].n <= events[events.length - 1].n) {
          break; // kept past a gap the host has not had: nothing gained by sending again now
        }
      }
      this.retryMs = FirstRetryMs;
    } catch {
      // Offline, asleep or the host restarting: again, a little later each time.
      this.retry = window.setTimeout(() => this.SendNow(), this.retryMs);
      this.retryMs = Math.min(LastRetryMs, this.retryMs * 2);
    } finally {
      this.sending = false;
    }
  }
}

async function Post(path: string, body: object): Promise<Record<string, unknown>> {
  const response = await fetch(path, {
    method: 'POST',
    headers: { 'Content-Type': 'application/json' },
    body: JSON.stringify(body),
  });
  if (!response.ok) {
    throw new Error(String(response.status));
  }
  return (await response.json()) as Record<string, unknown>;
}
