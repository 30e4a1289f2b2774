// The installer program: the list, the drive and target questions, the checks, the copy and
// the closing hint.
#pragma once

#include "platform/base/short_string.h"

namespace bivak {

// The whole run of the installer.
void InstallerMain();

// Upper-cases the letters a to z, leaving every other byte (Czech letters too) as it is.
void UpperCaseAsciiLetters(ShortString& text);

// The DOS drive number TargetPath names by its first character (A is 1, modulo 256); 0 for
// an empty path.
int DriveOfTarget(const ShortString& path);

}  // namespace bivak
