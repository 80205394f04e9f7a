#pragma once
// Records that change together reach the disk together: every record saved (through
// SaveData / SaveFile) while a SaveGroup lives is held back and handed to the writer as one
// all-or-nothing commit when the group ends, so a crash leaves all of them old or all new.
//
//     {
//         Core::SaveGroup together;
//         coins->ReduceCoins(price, true);
//         upgrade->Upgrade();
//     }  // both records are committed here
//
// Reads inside the group see its saves. Groups nest: an inner group joins the outer one. A
// group left by an exception commits nothing. Main thread only, like every save.

#include <filesystem>
#include <string>

namespace Core {

class SaveGroup {
  public:
    SaveGroup();
    ~SaveGroup();
    SaveGroup(const SaveGroup&) = delete;
    SaveGroup& operator=(const SaveGroup&) = delete;

  private:
    int _exceptionsAtStart;
};

}  // namespace Core
