// Hosts the package at ./package/ as a learning platform would: the SCORM
// runtime of ?version= (1.2 or 2004) on this window, an attempt resumed from
// ?saved= (the cmi a previous attempt left, as JSON). window.Launcher lets
// the test read what the platform stored at each commit, and refuse commits.
(function () {
  const query = new URLSearchParams(location.search);
  const version = query.get('version') ?? '1.2';
  const settings = { autocommit: false, logLevel: 5 };
  const api = version === '1.2' ? new Scorm12API(settings) : new Scorm2004API(settings);
  const saved = query.get('saved');
  if (saved !== null) {
    api.loadFromJSON(JSON.parse(saved));
  }
  // What the platform stored: the cmi as at the last commit it took.
  let refusing = false;
  let stored = JSON.parse(JSON.stringify(api.cmi));
  const refusedValues = [];
  const [commitName, setName, errorName] =
    version === '1.2' ? ['LMSCommit', 'LMSSetValue', 'LMSGetLastError'] : ['Commit', 'SetValue', 'GetLastError'];
  const commit = api[commitName].bind(api);
  api[commitName] = (empty) => {
    if (refusing) {
      return 'false';
    }
    const taken = commit(empty);
    stored = JSON.parse(JSON.stringify(api.cmi));
    return taken;
  };
  const set = api[setName].bind(api);
  api[setName] = (name, value) => {
    const taken = set(name, value);
    if (String(taken) !== 'true') {
      refusedValues.push(`${name}=${value}: ${api[errorName]()}`);
    }
    return taken;
  };
  window[version === '1.2' ? 'API' : 'API_1484_11'] = api;
  window.Launcher = {
    cmi: () => stored,
    refusedValues: () => refusedValues,
    refuse: (refuse) => {
      refusing = refuse;
    },
    finished: () => api.isTerminated(),
  };
  window.addEventListener('DOMContentLoaded', () => {
    document.getElementById('Package').src = './package/scorm.html';
  });
})();
