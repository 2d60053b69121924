#pragma once

#include <functional>

#include "pc/machine/machine.h"
#include "shared/input/program_input.h"
#include "shared/pictures/picture_name.h"
#include "shared/pictures/picture_type.h"
#include "shared/shared_state.h"

namespace kv {

// The program's own change of resolution (the graphing program's function command M).  A
// CGA load calls it first when the name asks for the other resolution: a name beginning with
// L on the 640x200 screen, or with H on the 320x200 screen.  Empty: the picture loads in the
// mode on show.
using ResolutionChange = std::function<void()>;

// Writes the picture on show to the files of `name`: on EGA through KSLS, which traps its
// errors; on CGA as the ".KVP" memory image of the first 16383 bytes of the buffer, where an
// error is raised for the program's handler (a failed save keeps the old file).
void savePicture(pc::Machine& machine, const SharedState& state, PictureType type,
                 const PictureName& name);

// Loads the picture of `name`.  On EGA through KSLS (missing planes sound the file-error
// tones, the others load).  On CGA the file must exist: if not, the prompt row shows its name
// + " not found. Press <Ent>" until a key comes and the screen is left as it was.  Otherwise
// the resolution rule applies, " Loading " + file name shows at row 1, the acknowledge tone
// sounds and the file is read into the buffer; an error of a damaged file is raised after
// the part that fits was loaded.  False when nothing was loaded because the file is missing.
bool loadPicture(pc::Machine& machine, const SharedState& state, PictureType type,
                 const PictureName& name, const ResolutionChange& changeResolution = {});

// The graphing program's function commands =S and =L: the name prompt titled "[SScr]"
// "[Save]" or "[LScr]" "[Load]", the default name `pictureFileName` (updated as the prompt
// says; `dataFileName` is not touched) and the path `dataDrive`, then the save or the load.
// The graphing program stores colour pictures on EGA.  The prompt rows are left as the
// picture has them; the caller clears them or shows its menu again.
void saveScreenPicture(ProgramInput& input);
void loadScreenPicture(ProgramInput& input, const ResolutionChange& changeResolution = {});

}  // namespace kv
