#pragma once
// Where written data lasts. On a desktop a file written and synced is on the disk already; a page
// in a browser keeps its data folder in memory and copies it to the browser's lasting storage
// (IndexedDB) only when asked, so every durable write (a committed store step, an appended
// analytics event) asks here. The copies run one after the other in the page; a request made while
// one runs is taken by the next.
namespace vora {

/// Hands what the data folder holds now to lasting storage (nothing to do outside a browser).
void PersistDurableWrites();

}  // namespace vora
