import { describe, expect, it } from 'vitest';
import { ReadAddress, WriteAddress } from '../../src/address';

const Modes = [3, 4];

describe('the address', () => {
  it('reads what a link asks for', () => {
    expect(ReadAddress('#digits=3&start=495', Modes)).toEqual({ digits: 3, start: '495' });
    expect(ReadAddress('#start=6174', Modes)).toEqual({ start: '6174' });
    expect(ReadAddress('', Modes)).toEqual({});
  });

  it('drops quietly what is not of its form', () => {
    const cases = [
      '#digits=5',
      '#digits=3x',
      '#digits=%3Cimg%20src%3Dx%20onerror%3Dalert(1)%3E',
      '#start=%3Cscript%3Ealert(1)%3C%2Fscript%3E',
      '#start=-5',
      '#start=$3E7',
      '#start=1234567890',
      '#start=',
      '#digits=04',
    ];
    for (const hash of cases) {
      expect(ReadAddress(hash, Modes), hash).toEqual({});
    }
  });

  it('writes what it reads', () => {
    const address = { digits: 4, start: '6174' };
    expect(WriteAddress(address)).toBe('#digits=4&start=6174');
    expect(ReadAddress(WriteAddress(address), Modes)).toEqual(address);
  });
});
