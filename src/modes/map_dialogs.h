#pragma once
// Loading and saving the world under a name asked for on the text console.

#include <string>

#include "model/world.h"

namespace modes {

// Names are as typed (code page 437); the file system sees them in its own
// encoding.

// Empty fileName: asks "  Name der Karte : " on row 20.  Loads the file into
// w; false (w unchanged) on an empty name, a file that cannot be read, or a
// file that is refused.  Why is left for the menu to show, and a file that
// is there but refused is also explained on stderr.  A name typed is stored
// into fileName.
bool LoadMap(model::World& w, std::string& fileName);

// Whether a write may go to the typed name: when a plain file stands there,
// the answer to "  Wirklich überschreiben (j/n) : " (read as a line); true
// when nothing does, and for what a write never replaces, which the write
// then refuses.
bool MayWriteOver(const std::string& name);

// Empty fileName: asks for a name, and whether to overwrite a plain file of
// that name (MayWriteOver).  Writes w through a temporary file renamed over the target.
// False when nothing was written, because the name was left empty or the
// write failed (a name that is not a plain file fails at once); failed is
// set only in the second case.
bool SaveMap(const model::World& w, std::string fileName, bool* failed = nullptr);

}  // namespace modes
