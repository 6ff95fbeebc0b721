// The class word, for a pupil who typed the teacher's address by hand and
// so left off the part after the #, which holds the class's key: the page
// the teacher's Numora serves at "/" says so in a meta element, the pupil
// types the word from the board, and the host answers with the rest of the
// address. Whether a word is right, and how many wrong ones it takes, is
// the host's; this only asks and goes on.
import { Element } from '../shared/dom';
import { Tr } from '../shared/language';

// Served by a class, and opened without its address: the word is asked.
export function NeedsClassWord(hash: string): boolean {
  return document.querySelector('meta[name="numora-live-class"]') !== null && !/[#&]live=/.test(hash);
}

export function AskClassWord(): void {
  const dialog = Element<HTMLDialogElement>('ClassWordForm');
  const word = Element<HTMLInputElement>('ClassWord');
  const problem = Element<HTMLElement>('ClassWordProblem');
  if (dialog.open) {
    return;
  }
  Element<HTMLFormElement>('ClassWordFields').onsubmit = (event) => {
    event.preventDefault();
    void SendWord(word.value).then((answer) => {
      if ('address' in answer) {
        dialog.close();
        location.hash = answer.address;
        return;
      }
      problem.textContent = answer.problem;
      word.setAttribute('aria-invalid', 'true');
      word.select();
    });
  };
  word.addEventListener('input', () => word.removeAttribute('aria-invalid'));
  dialog.showModal();
  word.focus();
}

async function SendWord(word: string): Promise<{ address: string } | { problem: string }> {
  try {
    const response = await fetch('/live/word', {
      method: 'POST',
      headers: { 'Content-Type': 'application/json' },
      body: JSON.stringify({ word }),
    });
    if (response.ok) {
      const answer = (await response.json()) as { address?: unknown };
      if (typeof answer.address === 'string' && answer.address.startsWith('#practice')) {
        return { address: answer.address };
      }
    }
    return { problem: Tr(response.status === 429 ? 'classWordWait' : 'classWordWrong') };
  } catch {
    return { problem: Tr('classWordOffline') };
  }
}
