#include "lists/take_over.h"
