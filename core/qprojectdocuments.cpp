/*
 * Keeps the interface's virtual destructor out of line, in one place.
 */
#include "qprojectdocuments.h"

QProjectDocuments::~QProjectDocuments() = default;
