/*
 * Defines the data folder path that every loader puts in front of its relative file names.
 */
#include "state/data_folder.h"


std::string appData;
