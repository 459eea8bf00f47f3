#pragma once

#include <QFont>
#include <QString>

// The windows name the classic Windows Chinese faces (宋体, 黑体, 隶书); on machines without
// them these substitutes map each to the closest installed face.
void InstallChineseFontSubstitutes();

// "宋体" at the given pixel height, the program's default face.
QFont SongFont(int pixelSize);
