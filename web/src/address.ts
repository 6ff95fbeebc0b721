// The page's address, so that a link opens what it shows:
// "#digits=3&start=495" is the three-digit table with 495's row current.
// A link is outside input: a value that is not of its expected form is
// dropped quietly, and nothing from it is ever run or inserted as markup.

export interface Address {
  digits?: number; // a mode's digit count
  start?: string; // a starting value, decimal digits only; the table decides if it is one
}

const MostStartDigits = 9;

export function ReadAddress(hash: string, digitCounts: readonly number[]): Address {
  const fields = new URLSearchParams(hash.replace(/^#/, ''));
  const address: Address = {};
  const digits = fields.get('digits');
  if (digits !== null && /^\d$/.test(digits) && digitCounts.includes(Number(digits))) {
    address.digits = Number(digits);
  }
  const start = fields.get('start');
  if (start !== null && new RegExp(`^\\d{1,${MostStartDigits}}$`).test(start)) {
    address.start = start;
  }
  return address;
}

export function WriteAddress(address: Address): string {
  const fields = new URLSearchParams();
  if (address.digits !== undefined) {
    fields.set('digits', String(address.digits));
  }
  if (address.start !== undefined) {
    fields.set('start', address.start);
  }
  return `#${fields.toString()}`;
}
