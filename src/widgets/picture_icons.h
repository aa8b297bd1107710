#pragma once

#include <QIcon>

// The pictures of the shared image list by their index (the indices the model gives stables,
// horses, feed lists, feed classes and feeds), drawn from the icons shipped in the resources
// folder. An index without a picture, or a program without its resources folder, gives an empty icon. The icon reads its file when it is first
// drawn; callers that set many items keep one icon per index.
QIcon PictureIcon(int index);
// The icon file's name (without folder and extension) of an index; empty when there is none.
QString PictureIconName(int index);
