import { it } from 'vitest';
import { LaunchChromium, ServePage } from './server';
it('replay', async () => {
  const { server, origin } = await ServePage();
  const browser = await LaunchChromium();
  const context = await browser.newContext({ acceptDownloads: true, viewport: { width: 1200, height: 800 } });
  const page = await context.newPage();
  await page.goto(`${origin}/#digits=4`);
  await page.waitForSelector('body[data-ready]');
  const t = async (label: string, f: () => Promise<unknown>) => { const a = performance.now(); await f(); console.log('T', label, Math.round(performance.now() - a)); };
  for (let i = 0; i < 3; i++) {
    await t('print', async () => { await page.keyboard.press('Control+p'); await page.waitForSelector('#PrintView:not([hidden])'); });
    await t('print-settled', () => page.evaluate(() => new Promise((d) => requestAnimationFrame(() => setTimeout(d)))));
    await t('back', () => page.click('#PrintBack'));
    await t('save', () => page.keyboard.press('Control+s'));
    await t('save-settled', () => page.evaluate(() => new Promise((d) => requestAnimationFrame(() => setTimeout(d)))));
    await t('mode3', () => page.click('#D3RadioButton'));
    await t('mode4', () => page.click('#D4RadioButton'));
    await t('reload', async () => { await page.reload(); await page.waitForSelector('body[data-ready]'); });
    await t('explore', async () => { await page.click('#ExploreButton'); await page.waitForSelector('#Summary:not(:empty)'); });
    await t('back', () => page.click('#ExploreBack'));
  }
  await browser.close(); await server.close();
}, 600000);
