/*
 * Empty bodies for three picture-adding functions, each adding nothing.
 */
#include "pictures/catalogue.h"
namespace pictures {
void addMenuPictures(std::vector<Picture>&) {}
void addScreenPictures(std::vector<Picture>&) {}
void addPreviewCards(std::vector<Picture>&) {}





}
