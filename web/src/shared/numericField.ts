// The numeric field: after every change it checks the whole text against
// the desktop's rule (the C++ one), and a text the rule refuses is put back
// as it was, the caret one place before where the change left it.

export function GuardField(field: HTMLInputElement, isAcceptable: (text: string) => boolean): void {
  let accepted = field.value;
  field.addEventListener('input', () => {
    if (isAcceptable(field.value)) {
      accepted = field.value;
      return;
    }
    const caret = Math.max((field.selectionStart ?? 1) - 1, 0);
    field.value = accepted;
    field.setSelectionRange(caret, caret);
  });
  // A text the program sets is the field's new accepted text.
  field.addEventListener('numora:set', () => (accepted = field.value));
}

export function SetFieldText(field: HTMLInputElement, text: string): void {
  field.value = text;
  field.dispatchEvent(new Event('numora:set'));
}
