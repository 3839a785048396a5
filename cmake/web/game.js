// The game page's settings, read by page.js (which comes after this file): the saves' folder is
// kept in the browser's IndexedDB, and SDL draws into the page's canvas.
var Module = typeof Module != 'undefined' ? Module : {};
Module['voraPersistentFolder'] = '/persistent';
Module['canvas'] = document.getElementById('canvas');
