import { describe, expect, it } from 'vitest';
import { ReadAddress, WriteAddress } from '../../src/shared/address';

const Modes = [3, 4];

describe('the address', () => {
  it('reads what a link asks for', () => {
    expect(ReadAddress('#digits=3&start=495', Modes)).toEqual({ view: 'table', digits: 3, start: '495' });
    expect(ReadAddress('#start=6174', Modes)).toEqual({ view: 'table', start: '6174' });
    expect(ReadAddress('', Modes)).toEqual({ view: 'table' });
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
      '#start=3AB',
    ];
    for (const hash of cases) {
      expect(ReadAddress(hash, Modes), hash).toEqual({ view: 'table' });
    }
  });

  it('writes what it reads', () => {
    const address = { view: 'table' as const, digits: 4, start: '6174' };
    expect(WriteAddress(address)).toBe('#digits=4&start=6174');
    expect(ReadAddress(WriteAddress(address), Modes)).toEqual(address);
  });

  it('opens Explore, a print, a worksheet, Practice, the class view and Demonstrate by their links, and writes them back', () => {
    const cases = [
      ['#explore&base=12&digits=4&follow=3AB0', { view: 'explore', base: 12, digits: 4, follow: '3AB0' }],
      ['#explore&base=10&digits=30&colour=attractor', { view: 'explore', base: 10, digits: 30, colour: 'attractor' }],
      ['#print&digits=3', { view: 'print', digits: 3 }],
      [
        '#worksheet&digits=4&count=12&seed=42&key=0',
        { view: 'worksheet', digits: 4, count: 12, seed: '42', key: false },
      ],
      ['#practice&digits=4&count=10&seed=7', { view: 'practice', digits: 4, count: 10, seed: '7' }],
      ['#practice&base=12&digits=3&count=10&seed=7', { view: 'practice', base: 12, digits: 3, count: 10, seed: '7' }],
      ['#class', { view: 'class' }],
      [
        '#worksheet&digits=4&count=12&seed=42&steps=5-7&variant=3',
        { view: 'worksheet', digits: 4, count: 12, seed: '42', steps: [5, 7], variant: 3, key: true },
      ],
      [
        '#worksheet&base=12&digits=3&count=12&seed=42',
        { view: 'worksheet', base: 12, digits: 3, count: 12, seed: '42', key: true },
      ],
      [
        '#practice&digits=3&count=10&seed=7&steps=6',
        { view: 'practice', digits: 3, count: 10, seed: '7', steps: [6, 6] },
      ],
      ['#class&lang=de', { view: 'class', lang: 'de' }],
      [
        '#practice&digits=4&count=5&seed=7&live=0123456789abcdef0123456789abcdef',
        { view: 'practice', digits: 4, count: 5, seed: '7', live: '0123456789abcdef0123456789abcdef' },
      ],
      [
        '#practice&digits=4&count=5&seed=7&variants=30&live=0123456789abcdef0123456789abcdef',
        { view: 'practice', digits: 4, count: 5, seed: '7', variants: 30, live: '0123456789abcdef0123456789abcdef' },
      ],
      ['#demonstrate&digits=4&start=3524', { view: 'demonstrate', digits: 4, start: '3524' }],
      [
        '#demonstrate&base=12&digits=3&start=3AB&lang=de',
        { view: 'demonstrate', base: 12, digits: 3, start: '3AB', lang: 'de' },
      ],
    ] as const;
    for (const [hash, address] of cases) {
      expect(ReadAddress(hash, Modes), hash).toEqual(address);
      expect(WriteAddress(address), hash).toBe(hash);
    }
  });

  it('drops what Explore cannot take from a link', () => {
    expect(ReadAddress('#explore&base=1e1&digits=99999&follow=3%3Cb%3E', Modes)).toEqual({ view: 'explore' });
    expect(ReadAddress('#worksheet&seed=1234567890123456789&count=-3', Modes)).toEqual({
      view: 'worksheet',
      key: true,
    });
    // A class key only on Practice, and only of its form.
    expect(ReadAddress('#practice&live=0123%3Cb%3E', Modes)).toEqual({ view: 'practice' });
    // Variants by number only in a served class.
    expect(ReadAddress('#practice&variants=30', Modes)).toEqual({ view: 'practice' });
    expect(ReadAddress('#worksheet&live=0123456789abcdef0123456789abcdef', Modes)).toEqual({
      view: 'worksheet',
      key: true,
    });
  });

  it('drops a start Demonstrate cannot take from a link, and keeps a routine the table has not', () => {
    for (const start of ['3AB0FFF', '3%3Cb%3E', '-12', '1.5', '']) {
      expect(ReadAddress(`#demonstrate&base=16&digits=6&start=${start}`, Modes), start).toEqual({
        view: 'demonstrate',
        base: 16,
        digits: 6,
      });
    }
  });
});
