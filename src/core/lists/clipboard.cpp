#include "lists/clipboard.h"
