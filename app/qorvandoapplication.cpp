/*
 * Hands argc on by reference, as QApplication keeps and may change it.
 */
#include "qorvandoapplication.h"

QOrvandoApplication::QOrvandoApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
}

QOrvandoApplication::~QOrvandoApplication() = default;
